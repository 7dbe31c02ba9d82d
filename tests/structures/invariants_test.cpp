/*
 * Builds structures over the ranges of kinds, item types and counts, checks each one and its
 * release, and compares the text of a fixed series of builds between two processes. Each test body
 * runs in a fresh process, so library state left by one test cannot affect another.
 */
#include <gtest/gtest.h>

#include <string>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"
#include "support/structure_text.h"

namespace brindle::testing {
namespace {

TEST(Structures, EveryKindAndTypeHoldsItsInvariantsAndReleasesCompletely) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (int type = FirstItemType; type <= LastItemType; ++type) {
                for (const int count : {MinItemCount, 2, 7, MaxItemCount}) {
                    // Read after the warm-up build above and before this build, so an equal count
                    // after the release means that this structure left no block behind.
                    const std::size_t live = LiveAllocations();
                    void* root = GetStruct(kind, type, count);
                    EXPECT_EQ(CheckStruct(kind, type, root, count).problem, "")
                        << "kind " << kind << " type " << type << " count " << count;
                    ReleaseStruct(kind, type, root);
                    EXPECT_EQ(LiveAllocations(), live) << "kind " << kind << " type " << type << " count " << count;
                }
            }
        }
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

// The loops run in a fixed order and all the chains go into one text, so a difference in any
// single build makes the whole comparison fail.
TEST(Structures, SameFileAndCallsGiveTheSameStructureInEveryProcess) {
    ExpectSameInTwoFreshProcesses(DefaultColors(), [] {
        std::string text;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (const int type : {3, 10}) {
                void* root = GetStruct(kind, type, 40);
                // The text is taken while the structure still exists; the release follows.
                for (const std::string& chain : ShapeOf(kind, type, root)) text += chain + "\n";
                ReleaseStruct(kind, type, root);
            }
        }
        return text;
    });
}

} // namespace
} // namespace brindle::testing
