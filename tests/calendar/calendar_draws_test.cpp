// The draws of one call: each reads one seed of its own, the call's seeds are
// read together at its first draw, and a failed read is raised at its draw.
#include "calendar/calendar_draws.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/counted_seeds.h"
#include "support/engine_checks.h"

namespace brindle::testing {
namespace {

TEST(CalendarDraws, TheFirstDrawReadsTheSeedsOfEveryDrawAndEachDrawGetsItsOwn) {
    for (const int draws : {1, 3, 16, 17, 40, 100}) {
        CountedSeeds seeds;
        lib::CalendarDraws calendar(draws, seeds);
        EXPECT_EQ(seeds.reads, 0) << "nothing read before a draw";
        for (int k = 0; k < draws; ++k) {
            const lib::PrimedSeed next = calendar.Next();
            // The count is already complete at draw 0 and must not move until the last draw.
            ASSERT_EQ(seeds.reads, draws);
            // Reads are numbered from 1 and draws from 0, so draw 4 has the seed of read 5.
            ASSERT_EQ(next.seed, CountedSeeds::SeedOfRead(k + 1)) << draws << " draws, draw " << k;
            ASSERT_EQ(next.firstOutput, StandardFirst(next.seed));
        }
    }
}

TEST(CalendarDraws, DrawsPastTheCountReadAsManyAgainAtMostALoad) {
    constexpr int Lanes = static_cast<int>(lib::SideBySideLanes);
    for (const int draws : {1, 5, Lanes + 4}) {
        CountedSeeds seeds;
        lib::CalendarDraws calendar(draws, seeds);
        for (int k = 0; k < draws; ++k) calendar.Next();
        EXPECT_EQ(seeds.reads, draws);
        // With 5 draws asked for, this is the sixth: it gets the seed of read 6, and one read is
        // added, not another 5.
        const lib::PrimedSeed next = calendar.Next();
        EXPECT_EQ(next.seed, CountedSeeds::SeedOfRead(draws + 1));
        EXPECT_EQ(seeds.reads, draws + 1);
    }
}

TEST(CalendarDraws, AFailedReadIsRaisedAtTheDrawWhoseSeedItWasToBe) {
    constexpr int Lanes = static_cast<int>(lib::SideBySideLanes);
    // The calendar is made for Lanes + 24 draws, so each failing read falls within the count, in
    // the first Lanes reads or after them.
    for (const int failAt : {1, 2, 9, Lanes, Lanes + 1, Lanes + 14}) {
        CountedSeeds seeds(failAt);
        lib::CalendarDraws calendar(Lanes + 24, seeds);
        // With read 9 failing, draws 1 to 8 must still return, and the ninth throws.
        for (int draw = 1; draw < failAt; ++draw) ASSERT_NO_THROW(calendar.Next()) << "draw " << draw;
        EXPECT_THROW(calendar.Next(), std::runtime_error) << "read " << failAt << " failing";
    }
}

} // namespace
} // namespace brindle::testing
