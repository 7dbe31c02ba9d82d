/*
 * Runs LazyMt19937 beside std::mt19937 from the same seed and requires equal results at every
 * step. The comparison covers the first outputs for many seeds, long runs for a few, and draws
 * through a standard distribution. Both engines advance in step, so one output too many or too few
 * on either side shows at a later comparison.
 */
#include "calendar/lazy_mt19937.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

namespace brindle {
namespace {

// A standard distribution works from the engine's result type and range, so these must agree
// before equal outputs can lead to equal draws.
static_assert(std::is_same_v<LazyMt19937::result_type, std::mt19937::result_type>);
static_assert(LazyMt19937::min() == std::mt19937::min() && LazyMt19937::max() == std::mt19937::max());
static_assert(!std::is_copy_constructible_v<LazyMt19937> && !std::is_copy_assignable_v<LazyMt19937>);

// The seeds at both ends, the standard default, and many spread over the rest.
std::vector<std::uint32_t> Seeds(int spread) {
    // The products wrap modulo 2^32, which unsigned arithmetic allows, and the odd multiplier
    // gives every k a different seed.
    std::vector<std::uint32_t> seeds{0U, 1U, 5489U, 0x7fffffffU, 0x80000000U, 0xffffffffU};
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(spread); ++k) seeds.push_back(k * 2654435761U + 12345U);
    return seeds;
}

TEST(LazyMt19937, FirstOutputsMatchTheStandardEngine) {
    for (const std::uint32_t seed : Seeds(20000)) {
        std::mt19937 expected(seed);
        LazyMt19937 engine(seed);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(engine(), expected()) << "seed " << seed << ", output " << k;
    }
}

TEST(LazyMt19937, OutputsFarPastTheLazyRangeMatchTheStandardEngine) {
    for (const std::uint32_t seed : Seeds(20)) {
        std::mt19937 expected(seed);
        LazyMt19937 engine(seed);
        // The state has 624 words, so 1879 outputs pass through three full rounds and 7 outputs
        // into a fourth.
        for (int k = 0; k < 3 * 624 + 7; ++k) ASSERT_EQ(engine(), expected()) << "seed " << seed << ", output " << k;
    }
}

TEST(LazyMt19937, StandardDistributionDrawsMatchTheStandardEngine) {
    const struct {
        const char* range;
        std::int32_t first, last;
    } ranges[] = {
        {"the seconds of 2019 in UTC", 1546300800, 1577836799},
        {"the seconds of 1 February 2019 in UTC", 1548979200, 1548979200 + 86399},
        {"a range where about half of the outputs are rejected", -1073741825, 1073741825},
    };
    // The last range holds 2^31 + 3 values, which fit only once into the 2^32 possible outputs. A
    // draw there may use up several outputs, so the engines must also agree after rejections.
    for (const auto& r : ranges) {
        for (const std::uint32_t seed : Seeds(5000)) {
            std::mt19937 expected(seed);
            LazyMt19937 engine(seed);
            std::uniform_int_distribution<std::int32_t> fromExpected(r.first, r.last);
            std::uniform_int_distribution<std::int32_t> fromEngine(r.first, r.last);
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(fromEngine(engine), fromExpected(expected)) << r.range << ", seed " << seed << ", draw " << k;
            }
        }
    }
}

} // namespace
} // namespace brindle
