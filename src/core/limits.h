// The ranges of the numbers a client passes in.
#pragma once

namespace brindle::lib {

inline constexpr int FirstStructKind = 1;
inline constexpr int LastStructKind = 5;
inline constexpr int MinItemCount = 1;
inline constexpr int MaxItemCount = 100;

} // namespace brindle::lib
