// The entry points on good arguments: the counts they take, the names they
// draw and the identifiers every process draws alike. Bad arguments and bad
// colour lists are in reliability/bad_input_test.cpp, where the blocks of
// each call are counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

const std::string Colors = "Alice Blue\nCarol Dune\nSky Blue\nRed\nMoss Green\n";

TEST(EntryPoints, CountsFromOneToOneHundredAreAccepted) {
    InFreshProcess(std::string(), [] {
        std::string names;
        for (char first = 'A'; first <= 'Z'; ++first) {
            for (char second = 'A'; second <= 'D'; ++second) names += std::string{first, 'x', ' ', second, 'y', '\n'};
        }
        WriteColors(names);
        for (const int count : {MinItemCount, MaxItemCount}) {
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
        ExpectFailure(Capture([] { return GetItem(11, nullptr); }), "Illegal item type");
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

// One name among 200,000 copies of another. A build of two places the first
// name drawn and rejects every draw of it again; it gives up after 10,000
// rejected draws in a row. The names come in the same fixed sequence in
// every process, and in it the other name does not come up in time, as the
// test checks first (a sequence of its own would meet it in about one build
// in twenty).
TEST(EntryPoints, BuildThatKeepsDrawingDuplicatesEnds) {
    std::string colors = "Bob Red\n";
    for (int k = 0; k < 200000; ++k) colors += "Alice Blue\n";
    InFreshProcess(colors, [] {
        StartLibrary();
        const std::vector<std::string> draws = NextDrawnIds(1 + 10000);
        ASSERT_EQ(std::count(draws.begin(), draws.end(), draws.front()), static_cast<std::ptrdiff_t>(draws.size()))
            << "the other name is drawn before the build gives up";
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
