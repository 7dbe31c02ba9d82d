/*
 * Checks the two steps that make a random code: the engine's outputs and the conversion of a real
 * number to 32 bits. CodeFromReal is tried at the edges of its range; BlockMt19937 then runs in
 * step with std::mt19937, first on raw outputs and then through a normal distribution into
 * CodeFromReal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/block_mt19937.h"
#include "core/codes.h"
#include "core/generator.h"

namespace brindle::lib {
namespace {

TEST(CodeFromReal, TruncatesInsideTheRangeAndSaturatesOutside) {
    const struct {
        double real;
        Code code;
    } cases[] = {
        {-0.5, 0U},
        {0.9, 0U},
        {2.7, 2U},
        {2147483647.0, 2147483647U},
        {4294967294.9, 4294967294U},
        {4294967295.9, 4294967295U},
        {-1.0, 4294967295U},
        {-1e300, 4294967295U},
        {4294967296.0, 4294967295U},
        {1e300, 4294967295U},
        {std::numeric_limits<double>::infinity(), 4294967295U},
        {-std::numeric_limits<double>::infinity(), 4294967295U},
        {std::numeric_limits<double>::quiet_NaN(), 4294967295U},
    };
    for (const auto& c : cases) EXPECT_EQ(CodeFromReal(c.real), c.code) << "real " << c.real;
}

// The codes' engine regenerates its state in blocks: its outputs over many
// regenerations, and the codes drawn through the standard distribution, are
// std::mt19937's.
TEST(CodeEngine, GivesTheOutputsAndCodesOfStdMt19937) {
    for (const std::uint32_t seed : {0U, 1U, 5489U, 0x7fffffffU, 0xffffffffU, 1577836799U}) {
        std::mt19937 standard(seed);
        BlockMt19937 block(seed);
        // 3127 outputs: five full blocks of 624 and seven of the sixth.
        for (int k = 0; k < 5 * 624 + 7; ++k) ASSERT_EQ(block(), standard()) << "seed " << seed << ", output " << k;
        // This falls in the middle of a block, whose remaining outputs must be dropped. Seed
        // 0xffffffff wraps to 0.
        block.seed(seed + 1);
        standard.seed(seed + 1);
        for (int k = 0; k < 3000; ++k) {
            // A normal distribution may keep a second value for its next call; new ones each time
            // start every code from the engines.
            std::normal_distribution<double> blockCodes(CodeMean, CodeSigma), standardCodes(CodeMean, CodeSigma);
            ASSERT_EQ(CodeFromReal(blockCodes(block)), CodeFromReal(standardCodes(standard)))
                << "seed " << seed + 1 << ", code " << k;
        }
    }
}

} // namespace
} // namespace brindle::lib
