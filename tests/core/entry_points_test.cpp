#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "core/process_state.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

const std::string Colors = "Alice Blue\nCarol Dune\nSky Blue\nRed\nMoss Green\n";

const char* const IllegalId = "Illegal item ID";
const char* const IllegalType = "Illegal item type";
const char* const IllegalCount = "Illegal nuber of items, must be in range 1...100";

TEST(EntryPoints, FirstCallWithoutColorsFailsAndALaterOneRetries) {
    InFreshProcess(std::nullopt, [] {
        ExpectFailure(Capture([] { return GetItem(1, "Alice Blue"); }), "Unable to open file \"Colors.txt\"");
        ExpectFailure(Capture([] { return GetStruct2(1, 5); }), "Unable to open file \"Colors.txt\"");
        EXPECT_FALSE(Initialised);

        WriteColors(Colors);
        const Outcome item = Capture([] { return GetItem(1, nullptr); });
        ExpectSuccess(item);
        EXPECT_TRUE(Initialised);
        ReleaseItem(static_cast<Item1*>(item.result));
    });
}

TEST(EntryPoints, ItemArgumentsAreCheckedIdentifierFirst) {
    InFreshProcess(Colors, [] {
        const struct {
            int type;
            const char* id;
            const char* message;
        } cases[] = {
            {0, "bad", IllegalId},           {0, "Alice Blue", IllegalType}, {11, "Alice Blue", IllegalType},
            {11, nullptr, IllegalType},      {-1, nullptr, IllegalType},     {INT_MIN, "Alice Blue", IllegalType},
            {INT_MAX, nullptr, IllegalType}, {INT_MIN, "x", IllegalId},      {5, "alice blue", IllegalId},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " " + (c.id ? c.id : "null"));
            ExpectFailure(Capture([&] { return GetItem(c.type, c.id); }), c.message);
        }
    });
}

TEST(EntryPoints, StructureArgumentsAreCheckedTypeThenCount) {
    InFreshProcess(Colors, [] {
        using Export = void* (*)(int, int);
        const Export exports[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};
        const struct {
            int type;
            int count;
            const char* message;
        } cases[] = {
            {0, 5, IllegalType},       {11, 0, IllegalType},       {INT_MIN, INT_MIN, IllegalType},
            {INT_MAX, 1, IllegalType}, {3, 0, IllegalCount},       {3, 101, IllegalCount},
            {3, -1, IllegalCount},     {3, INT_MIN, IllegalCount}, {3, INT_MAX, IllegalCount},
        };
        for (const Export get : exports) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.count));
                ExpectFailure(Capture([&] { return get(c.type, c.count); }), c.message);
            }
        }
    });
}

TEST(EntryPoints, CountsFromOneToOneHundredAreAccepted) {
    InFreshProcess(std::string(), [] {
        std::string names;
        for (char first = 'A'; first <= 'Z'; ++first) {
            for (char second = 'A'; second <= 'D'; ++second) names += std::string{first, 'x', ' ', second, 'y', '\n'};
        }
        WriteColors(names);
        for (const int count : {1, 100}) {
            const Outcome built = Capture([&] { return GetStruct1(1, count); });
            ExpectSuccess(built);
            ReleaseStruct1<Item1>(static_cast<GroupNode*>(built.result));
        }
    });
}

TEST(EntryPoints, FailedItemOfBadTypeHasDrawnOneIdentifier) {
    InFreshProcess(Colors, [] {
        StartLibrary();
        const std::vector<std::string> expected = NextDrawnIds(2);
        ExpectFailure(Capture([] { return GetItem(11, nullptr); }), IllegalType);
        auto* item = static_cast<Item1*>(GetItem(1, nullptr));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Id, expected[1]);
        ReleaseItem(item);
    });
}

TEST(EntryPoints, DrawsOnlyTwoWordNamesWithCapitalInitials) {
    InFreshProcess("Alice Blue\n\nRed\nDark Sea Green\nalice Blue\nAlice blue\n  \n", [] {
        for (int k = 0; k < 20; ++k) {
            auto* item = static_cast<Item6*>(GetItem(6, nullptr));
            ASSERT_NE(item, nullptr);
            EXPECT_STREQ(item->Id, "Alice Blue");
            ReleaseItem(item);
        }
    });
}

// The mark editors write at the start of a UTF-8 file costs no name.
TEST(EntryPoints, ByteOrderMarkBeforeTheFirstNameIsSkipped) {
    InFreshProcess("\xEF\xBB\xBF"
                   "Alice Blue\n",
                   [] {
                       auto* item = static_cast<Item6*>(GetItem(6, nullptr));
                       ASSERT_NE(item, nullptr);
                       EXPECT_STREQ(item->Id, "Alice Blue");
                       ReleaseItem(item);
                   });
}

TEST(EntryPoints, PoolWithoutDrawableNamesStartsAndKeepsClientIdentifiers) {
    for (const std::string colors : {"", "Red\nblue Sky\nAlice blue\n5 Red\nDark Sea Green\n"}) {
        InFreshProcess(colors, [] {
            const char* const none = "No two-word name with capital initials in \"Colors.txt\"";
            ExpectFailure(Capture([] { return GetItem(4, nullptr); }), none);
            EXPECT_TRUE(Initialised);
            ExpectFailure(Capture([] { return GetStruct3(4, 1); }), none);
            const Outcome item = Capture([] { return GetItem(4, "Alice Blue"); });
            ExpectSuccess(item);
            ReleaseItem(static_cast<Item4*>(item.result));
        });
    }
}

TEST(EntryPoints, CountAboveTheDistinctNamesFailsBeforeDrawing) {
    InFreshProcess("Alice Blue\nCarol Dune\nAlice Blue\nSky Blue\nRed\n", [] {
        StartLibrary();
        const std::string first = NextDrawnIds(1)[0];
        ExpectFailure(Capture([] { return GetStruct2(7, 4); }),
                      "Too few different names in \"Colors.txt\" for this number of items");
        EXPECT_EQ(NextDrawnIds(1)[0], first);

        const Outcome built = Capture([] { return GetStruct2(7, 3); });
        ExpectSuccess(built);
        ReleaseStruct2<Item7>(static_cast<TableNode*>(built.result));
    });
}

TEST(EntryPoints, BuildThatKeepsDrawingDuplicatesEnds) {
    // One name among 200,000 copies of another: two different ones are
    // possible but not to be had in reasonable time.
    std::string colors = "Bob Red\n";
    for (int k = 0; k < 200000; ++k) colors += "Alice Blue\n";
    InFreshProcess(colors, [] {
        ExpectFailure(Capture([] { return GetStruct4(2, 2); }), "Too many duplicate IDs drawn from \"Colors.txt\"");
        const Outcome built = Capture([] { return GetStruct4(2, 1); });
        ExpectSuccess(built);
        ReleaseStruct4<Item2>(static_cast<DoubleGroupNode*>(built.result));
    });
}

TEST(EntryPoints, SameFileGivesTheSameIdentifiersInEveryProcess) {
    ExpectSameInTwoFreshProcesses(Colors, [] {
        std::string ids;
        for (int k = 0; k < 30; ++k) {
            auto* item = static_cast<Item2*>(GetItem(2, nullptr));
            ids += std::string(item->Id) + "\n";
            ReleaseItem(item);
        }
        auto* structure = static_cast<GroupNode*>(GetStruct1(2, 3));
        ids += structure->Letters->Letter;
        ReleaseStruct1<Item2>(structure);
        return ids;
    });
}

} // namespace
} // namespace brindle::testing
