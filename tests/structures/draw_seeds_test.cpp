// A structure reads one seed per calendar draw: exactly as many as it makes
// draws when it completes, though it reads them several at a time; and a
// failed read ends the build at the draw whose seed it was to be, with the
// identifiers drawn as if each seed had been read at its own draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/process_state.h"
#include "support/counted_seeds.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

// Twelve names, so that a structure of ten draws many duplicates.
const char* const FewColors = "Amber Glow\nAsh Grey\nBlue Bell\nBlue Jay\nCoral Reef\nCyan Sky\n"
                              "Dark Olive\nDusty Rose\nEmber Red\nFern Green\nGold Leaf\nHazel Wood\n";

// How many draws a build of count items makes, from the identifiers it will
// draw: every one that is not a duplicate is placed.
int DrawsOfBuild(int count) {
    std::set<std::string> placed;
    int draws = 0;
    for (const std::string& id : NextDrawnIds(10000)) {
        ++draws;
        placed.insert(id);
        if (static_cast<int>(placed.size()) == count) return draws;
    }
    return -1;
}

TEST(DrawSeeds, ACompletedBuildReadsOneSeedPerDraw) {
    InFreshProcess(FewColors, [] {
        StartLibrary();
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (const int type : {1, 4, 9}) {
                for (const int count : {1, 7, 10, 12}) {
                    const int draws = DrawsOfBuild(count);
                    ASSERT_GT(draws, count - 1);
                    CountedSeeds seeds;
                    void* root = lib::TheGenerator.CreateStruct(kind, type, count, seeds);
                    ASSERT_NE(root, nullptr);
                    EXPECT_EQ(seeds.reads, draws) << "kind " << kind << ", type " << type << ", " << count << " items";
                    ReleaseStruct(kind, type, root);
                }
            }
        }
    });
}

TEST(DrawSeeds, AFailedReadEndsTheBuildAtItsDraw) {
    InFreshProcess(FewColors, [] {
        StartLibrary();
        for (const int failAt : {1, 5, 16, 17, 20}) {
            SCOPED_TRACE("read " + std::to_string(failAt) + " failing");
            const std::vector<std::string> ahead = NextDrawnIds(failAt + 1);
            ASSERT_GE(DrawsOfBuild(12), failAt) << "the build would end before that read";
            CountedSeeds seeds(failAt);
            const Outcome outcome = Capture([&] { return lib::TheGenerator.CreateStruct(2, 5, 12, seeds); });
            EXPECT_EQ(outcome.result, nullptr);
            EXPECT_EQ(outcome.output, "seed source failed\n");
            // The draws up to the failing one, each with its identifier.
            EXPECT_EQ(NextDrawnIds(1).front(), ahead[static_cast<std::size_t>(failAt)]);
        }
    });
}

} // namespace
} // namespace brindle::testing
