// The side-by-side seeding and the engines of the calendar draws yield, for
// every seed, exactly what a fresh std::mt19937 seeded with it yields, also
// through the distribution with the real ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "calendar/first_outputs.h"
#include "calendar/primed_mt19937.h"
#include "support/engine_checks.h"

namespace brindle::testing {
namespace {

// The standard distributions work from an engine's result type and its min and max, so a
// difference in either could change the draws even where the raw outputs agree.
static_assert(std::is_same_v<lib::PrimedMt19937::result_type, std::mt19937::result_type>);
static_assert(lib::PrimedMt19937::min() == std::mt19937::min() && lib::PrimedMt19937::max() == std::mt19937::max());
static_assert(!std::is_copy_constructible_v<lib::PrimedMt19937> && !std::is_copy_assignable_v<lib::PrimedMt19937>);
static_assert(!std::is_copy_constructible_v<lib::LazyMt19937> && !std::is_copy_assignable_v<lib::LazyMt19937>);

TEST(SideBySide, EveryPassOfEveryInstructionSetTheProcessorRunsGivesTheStandardFirstOutput) {
    int setsRun = 0;
    EXPECT_EQ(PassMismatch(TestSeeds(10000), setsRun), "");
    // A run that compared nothing would have no mismatch to report either, so the count shows that
    // at least one set was tried.
    EXPECT_GE(setsRun, 1);
}

TEST(SideBySide, TheTestSeedsHoldSingleChainsThatCarry) {
    for (const std::uint32_t seed : CarryingSeeds) EXPECT_TRUE(CarriesIntoTopBits(seed)) << seed;
    // The counterexample shows that the check can also say no; 5489 is the default seed of
    // std::mt19937.
    EXPECT_FALSE(CarriesIntoTopBits(5489U));
}

TEST(SideBySide, AnyCountUpToAFullPassGivesTheStandardFirstOutputs) {
    const std::vector<std::uint32_t> seeds = TestSeeds(static_cast<std::uint32_t>(2 * lib::SideBySideLanes));
    // The last round reads as many seeds as there are lanes, starting at that same offset, so it
    // needs twice that number.
    ASSERT_GE(seeds.size(), 2 * lib::SideBySideLanes);
    for (std::size_t count = 0; count <= lib::SideBySideLanes; ++count) {
        // The extra element keeps the marker at outputs[count] inside the array even for a full
        // pass. With a count of 0 the marker sits at outputs[0], and the call must write nothing
        // at all.
        std::uint32_t outputs[lib::SideBySideLanes + 1];
        outputs[count] = 0xdeadbeefU;
        lib::FirstOutputs(seeds.data() + count, outputs, count);
        for (std::size_t k = 0; k < count; ++k) ASSERT_EQ(outputs[k], StandardFirst(seeds[count + k])) << count;
        EXPECT_EQ(outputs[count], 0xdeadbeefU) << "nothing written past the count";
    }
}

template <class Made>
class CalendarEngine : public ::testing::Test {};
using Engines = ::testing::Types<LazyFromSeed, PrimedFromSeed>;
// The empty last argument fills the variadic part of the macro, which pedantic builds warn about
// when it is left out.
TYPED_TEST_SUITE(CalendarEngine, Engines, );

TYPED_TEST(CalendarEngine, FirstOutputsMatchTheStandardEngine) {
    EXPECT_EQ(OutputMismatch<TypeParam>(TestSeeds(20000), 3), "");
}

TYPED_TEST(CalendarEngine, OutputsFarPastTheFirstMatchTheStandardEngine) {
    // std::mt19937 renews its 624 words of state after every 624 outputs. The 1879 outputs here
    // run through three whole blocks and 7 values into the fourth, so errors in a later renewal
    // show up too.
    EXPECT_EQ(OutputMismatch<TypeParam>(TestSeeds(20), 3 * 624 + 7), "");
}

TYPED_TEST(CalendarEngine, StandardDistributionDrawsMatchTheStandardEngine) {
    EXPECT_EQ(DistributionMismatch<TypeParam>(TestSeeds(5000)), "");
}

} // namespace
} // namespace brindle::testing
