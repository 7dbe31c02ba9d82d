#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/codes.h"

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

} // namespace
} // namespace brindle::lib
