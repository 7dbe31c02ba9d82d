// Bad arguments and bad colour lists: each is one line on standard output, a
// null result and not one block left behind, and the library carries on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "allocation_sweep.h"
#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/process_state.h"
#include "library_check.h"
#include "support/fresh_process.h"

namespace brindle::testing {
namespace {

struct BadCall {
    std::string call;
    std::function<void*()> run;
    const char* message;
};

void ExpectRejected(const BadCall& bad) {
    SCOPED_TRACE(bad.call);
    const FailedRun run = RunFailingAllocation(NoFailure, bad.run);
    EXPECT_EQ(run.outcome.output, std::string(bad.message) + "\n");
    EXPECT_EQ(run.outcome.result, nullptr);
    EXPECT_EQ(run.blocksAdded, 0);
}

constexpr char ItemType[] = "Illegal item type";
constexpr char ItemId[] = "Illegal item ID";
constexpr char ItemCount[] = "Illegal nuber of items, must be in range 1...100";
constexpr char NoDrawable[] = "No two-word name with capital initials in \"Colors.txt\"";
constexpr char TooFew[] = "Too few different names in \"Colors.txt\" for this number of items";
constexpr char Unopened[] = "Unable to open file \"Colors.txt\"";

// The numbers just outside the ranges of item types and counts.
constexpr int BelowTypes = FirstItemType - 1;
constexpr int AboveTypes = LastItemType + 1;
constexpr int BelowCounts = MinItemCount - 1;
constexpr int AboveCounts = MaxItemCount + 1;

// Every argument out of range, in every entry point. The identifier is judged
// first, then the item type, then the count, then whether the list can fill
// the structure.
TEST(BadInput, ArgumentsOutOfRange) {
    InFreshProcess(SweepColors, [] {
        StartLibraryForCounting();
        const struct {
            int type;
            const char* id;
            const char* message;
        } items[] = {
            {INT_MIN, nullptr, ItemType},
            {-1, nullptr, ItemType},
            {BelowTypes, nullptr, ItemType},
            {AboveTypes, nullptr, ItemType},
            {INT_MAX, nullptr, ItemType},
            {BelowTypes, "Alice Blue", ItemType},
            {AboveTypes, "Alice Blue", ItemType},
            {INT_MIN, "Alice Blue", ItemType},
            {INT_MAX, ClientId, ItemType},
            {5, "", ItemId},
            {5, "alice blue", ItemId},
            {0, "bad", ItemId},
            {INT_MIN, "x", ItemId},
            {INT_MIN, "Red 5", ItemId},
        };
        for (const auto& item : items) {
            const std::string id = item.id != nullptr ? "\"" + std::string(item.id) + "\"" : "null";
            ExpectRejected({"GetItem(" + std::to_string(item.type) + ", " + id + ")",
                            [&item] { return GetItem(item.type, item.id); }, item.message});
        }

        const struct {
            int type;
            int count;
            const char* message;
        } structures[] = {
            {BelowTypes, 5, ItemType},
            {AboveTypes, 5, ItemType},
            {INT_MIN, 5, ItemType},
            {INT_MAX, 5, ItemType},
            {AboveTypes, BelowCounts, ItemType},
            {INT_MIN, INT_MIN, ItemType},
            {INT_MAX, 1, ItemType},
            {3, BelowCounts, ItemCount},
            {3, -1, ItemCount},
            {3, AboveCounts, ItemCount},
            {3, INT_MIN, ItemCount},
            {3, INT_MAX, ItemCount},
            {3, 20, TooFew}, // 19 different names
        };
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (const auto& structure : structures) {
                ExpectRejected({"GetStruct" + std::to_string(kind) + "(" + std::to_string(structure.type) + ", " +
                                    std::to_string(structure.count) + ")",
                                [kind, &structure] { return GetStruct(kind, structure.type, structure.count); },
                                structure.message});
            }
        }
        ExpectLibraryWorksInFull();
    });
}

// No list, or something by its name that is not a regular file (a directory,
// a FIFO without a writer, a link to an endless device): each call says so at
// once, and once the list is there the next call loads it.
TEST(BadInput, UnreadableColorListIsTriedAgain) {
    const struct {
        const char* what;
        std::function<void()> make;
    } lists[] = {
        {"no Colors.txt", [] {}},
        {"Colors.txt is a directory", [] { std::filesystem::create_directory("Colors.txt"); }},
        {"Colors.txt is a FIFO", [] { ASSERT_EQ(mkfifo("Colors.txt", 0600), 0); }},
        {"Colors.txt links to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "Colors.txt"); }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.what);
        InFreshProcess(std::nullopt, [&list] {
            list.make();
            ExpectRejected({"GetItem(3, null)", [] { return GetItem(3, nullptr); }, Unopened});
            ExpectRejected({"GetItem(1, id)", [] { return GetItem(1, ClientId); }, Unopened});
            ExpectRejected({"GetStruct2(3, 5)", [] { return GetStruct2(3, 5); }, Unopened});
            EXPECT_FALSE(lib::Initialised);
            std::filesystem::remove("Colors.txt");
            WriteColors(SweepColors);
            ExpectLibraryWorksInFull();
            EXPECT_TRUE(lib::Initialised);
        });
    }
}

// Lists with nothing to draw: a first call that draws fails with one line and
// still starts the library, client identifiers work, and every draw fails.
TEST(BadInput, ColorListsWithoutDrawableNames) {
    const std::string lists[] = {
        "",
        "\n\n\r\n",
        "Red\nTurquoise\nBlue\n",
        "Dark Sea Green\nalice Blue\nAlice blue\n Alice\nAlice \n",
        "Red\nblue Sky\nAlice blue\n5 Red\nDark Sea Green\n",
        std::string("Alice\0 Blue\n", 12),
    };
    for (const std::string& list : lists) {
        SCOPED_TRACE("Colors.txt: " + list);
        InFreshProcess(list, [] {
            const Outcome first = Capture([] { return GetItem(4, nullptr); });
            EXPECT_EQ(first.output, std::string(NoDrawable) + "\n");
            EXPECT_EQ(first.result, nullptr);
            EXPECT_TRUE(lib::Initialised);
            const Outcome item = Capture([] { return GetItem(7, ClientId); });
            EXPECT_EQ(item.output, "");
            ASSERT_NE(item.result, nullptr);
            EXPECT_STREQ(static_cast<Item7*>(item.result)->Id, ClientId);
            ReleaseItem(7, item.result);
            ExpectRejected({"GetItem(3, null)", [] { return GetItem(3, nullptr); }, NoDrawable});
            for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
                ExpectRejected({"GetStruct(kind, 4, 1)", [kind] { return GetStruct(kind, 4, 1); }, NoDrawable});
            }
        });
    }
}

} // namespace
} // namespace brindle::testing
