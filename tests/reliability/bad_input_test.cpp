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
#include "brindle/release.hpp"
#include "core/process_state.h"
#include "library_check.h"
#include "support/fresh_process.h"

namespace brindle::testing {
namespace {

struct BadCall {
    const char* call;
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

TEST(BadInput, ArgumentsOutOfRange) {
    InFreshProcess(SweepColors, [] {
        StartLibrary();
        const BadCall calls[] = {
            {"GetItem(INT_MIN, null)", [] { return GetItem(INT_MIN, nullptr); }, ItemType},
            {"GetItem(-1, null)", [] { return GetItem(-1, nullptr); }, ItemType},
            {"GetItem(0, null)", [] { return GetItem(0, nullptr); }, ItemType},
            {"GetItem(11, null)", [] { return GetItem(11, nullptr); }, ItemType},
            {"GetItem(INT_MAX, null)", [] { return GetItem(INT_MAX, nullptr); }, ItemType},
            {"GetItem(INT_MAX, id)", [] { return GetItem(INT_MAX, ClientId); }, ItemType},
            {"GetItem(5, \"\")", [] { return GetItem(5, ""); }, ItemId},
            {"GetItem(INT_MIN, bad id)", [] { return GetItem(INT_MIN, "Red 5"); }, ItemId},
            {"GetStruct1(INT_MIN, 5)", [] { return GetStruct1(INT_MIN, 5); }, ItemType},
            {"GetStruct2(0, 5)", [] { return GetStruct2(0, 5); }, ItemType},
            {"GetStruct3(11, 5)", [] { return GetStruct3(11, 5); }, ItemType},
            {"GetStruct4(INT_MAX, 5)", [] { return GetStruct4(INT_MAX, 5); }, ItemType},
            {"GetStruct5(INT_MIN, INT_MIN)", [] { return GetStruct5(INT_MIN, INT_MIN); }, ItemType},
            {"GetStruct1(3, INT_MIN)", [] { return GetStruct1(3, INT_MIN); }, ItemCount},
            {"GetStruct2(3, -1)", [] { return GetStruct2(3, -1); }, ItemCount},
            {"GetStruct3(3, 0)", [] { return GetStruct3(3, 0); }, ItemCount},
            {"GetStruct4(3, 101)", [] { return GetStruct4(3, 101); }, ItemCount},
            {"GetStruct5(3, INT_MAX)", [] { return GetStruct5(3, INT_MAX); }, ItemCount},
            {"GetStruct1(3, 20)", [] { return GetStruct1(3, 20); }, TooFew}, // 19 different names
        };
        for (const BadCall& bad : calls) ExpectRejected(bad);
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
            ExpectRejected(
                {"GetItem(3, null)", [] { return GetItem(3, nullptr); }, "Unable to open file \"Colors.txt\""});
            ExpectRejected({"GetStruct2(3, 5)", [] { return GetStruct2(3, 5); }, "Unable to open file \"Colors.txt\""});
            EXPECT_FALSE(lib::Initialised);
            std::filesystem::remove("Colors.txt");
            WriteColors(SweepColors);
            ExpectLibraryWorksInFull();
        });
    }
}

// Lists with nothing to draw: client identifiers work, drawing fails with
// one line.
TEST(BadInput, ColorListsWithoutDrawableNames) {
    const std::string lists[] = {
        "",
        "\n\n\r\n",
        "Red\nTurquoise\nBlue\n",
        "Dark Sea Green\nalice Blue\nAlice blue\n Alice\nAlice \n",
        std::string("Alice\0 Blue\n", 12),
    };
    for (const std::string& list : lists) {
        SCOPED_TRACE("Colors.txt: " + list);
        InFreshProcess(list, [] {
            const Outcome item = Capture([] { return GetItem(7, ClientId); });
            EXPECT_EQ(item.output, "");
            ASSERT_NE(item.result, nullptr);
            EXPECT_STREQ(static_cast<Item7*>(item.result)->Id, ClientId);
            ReleaseItem(7, item.result);
            ExpectRejected({"GetItem(3, null)", [] { return GetItem(3, nullptr); }, NoDrawable});
            for (int kind = 1; kind <= 5; ++kind) {
                ExpectRejected({"GetStruct(kind, 4, 1)", [kind] { return GetStructOfKind(kind, 4, 1); }, NoDrawable});
            }
        });
    }
}

} // namespace
} // namespace brindle::testing
