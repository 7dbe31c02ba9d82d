// The median the suite's figures are taken as.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace brindle::bench {

// The middle of values once sorted; of an even count, the upper of the two
// middle ones. values must not be empty.
inline double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace brindle::bench
