// The random code every item carries.
#pragma once

#include <cstdint>

namespace brindle::lib {

using Code = std::uint32_t;

inline constexpr double CodeMean = 2147483647.0;  // 2^31 - 1
inline constexpr double CodeSigma = 1073741823.0; // 2^30 - 1

// A real in (-1, 2^32) truncated toward zero; anything else, NaN included,
// gives the largest code.
Code CodeFromReal(double x);

} // namespace brindle::lib
