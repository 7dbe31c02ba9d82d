/*
 * Builds structures from small colour pools in fresh processes and compares them with a shape, one
 * line of text per item chain. ExpectShapes takes every kind through build, check, comparison and
 * release, so one expected list serves all layouts. The last test predicts the draws first and
 * then builds kind 1 alone, to see in which order items join a chain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/fresh_process.h"
#include "support/library_calls.h"
#include "support/structure_text.h"

namespace brindle::testing {
namespace {

using Shape = std::vector<std::string>;

// Builds a structure of every kind from the current pool and expects each
// to be valid and, when given, to have exactly that shape.
void ExpectShapes(int type, int count, const Shape& expected) {
    for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Outcome built = Capture([&] { return GetStruct(kind, type, count); });
        ExpectSuccess(built);
        EXPECT_EQ(CheckStruct(kind, type, built.result, count).problem, "");
        if (!expected.empty()) {
            EXPECT_EQ(ShapeOf(kind, type, built.result), expected);
        }
        // Released in each round, since a leak-checked child process fails on blocks left behind.
        ReleaseStruct(kind, type, built.result);
    }
}

TEST(Shapes, OneItemHangsFromOneNodeAtEachLevel) {
    InFreshProcess("Alice Blue\n", [] { ExpectShapes(5, 1, {"AB: Alice Blue;"}); });
}

TEST(Shapes, ItemsAreFiledByBothInitials) {
    // Three names and three items: the shape holds the whole pool, so the draw order cannot change
    // it.
    InFreshProcess("Alice Blue\nCarol Blue\nAmy Dune\n", [] {
        ExpectShapes(9, 3, {"AB: Alice Blue;", "AD: Amy Dune;", "CB: Carol Blue;"});
    });
}

TEST(Shapes, FirstLevelAscendsWhateverTheDrawOrder) {
    InFreshProcess("Mary Rose\nCoral Sea\nXena Sky\n", [] {
        ExpectShapes(2, 3, {"CS: Coral Sea;", "MR: Mary Rose;", "XS: Xena Sky;"});
    });
}

TEST(Shapes, SameInitialsShareAChainInPlacingOrderAndDuplicatesDropSilently) {
    InFreshProcess("Alice Blue\nAnna Bell\nAnna Bell\nAlice Blue\n", [] {
        // The prediction copies the library's engine, so the library must be started first;
        // GetStruct1 then draws the predicted names.
        StartLibrary();
        const std::vector<std::string> drawn = NextDrawnIds(50);
        std::vector<std::string> placed;
        for (const std::string& id : drawn) {
            // Keeps the first two distinct names in draw order: Anna Bell, Anna Bell, Alice Blue
            // gives Anna Bell, then Alice Blue.
            if (placed.empty() || (placed.size() == 1 && id != placed[0])) placed.push_back(id);
        }
        ASSERT_EQ(placed.size(), 2U);
        ASSERT_EQ(drawn[1], drawn[0]) << "this pool's fixed draws should repeat the first name";
        const Outcome built = Capture([] { return GetStruct1(6, 2); });
        ExpectSuccess(built);
        EXPECT_EQ(ShapeOf(1, 6, built.result), Shape{"AB: " + placed[0] + "; " + placed[1] + ";"});
        ReleaseStruct1<Item6>(static_cast<GroupNode*>(built.result));
    });
}

} // namespace
} // namespace brindle::testing
