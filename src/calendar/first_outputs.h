// The first output of std::mt19937 for many seeds at once.
//
// A calendar draw seeds a fresh engine and takes its first output (rarely a
// second one). That output needs the seeding recurrence up to state word
// 397, a chain of 397 dependent multiplications that a lone engine waits on
// step by step. The chains of different seeds are independent, so they run
// here side by side, in vector registers where the processor has them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brindle::lib {

// The most seeds a call reads at once: more than a structure's most items.
inline constexpr std::size_t SideBySideLanes = 128;

// outputs[k] = std::mt19937(seeds[k])() for k < count; count is at most
// SideBySideLanes.
void FirstOutputs(const std::uint32_t* seeds, std::uint32_t* outputs, std::size_t count) noexcept;

} // namespace brindle::lib
