// The steps of std::mt19937, shared by the engines that give its exact
// outputs faster: the lazily seeded engine and the side-by-side seeding of
// the calendar draws, and the codes' block engine (core/block_mt19937.h). Each
// works on a 32-bit word or on a GNU vector of them alike, and takes its
// words by reference, so that a vector never crosses a call by value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brindle::lib::mt19937 {

inline constexpr std::size_t Words = 624;
inline constexpr std::size_t Shift = 397;
inline constexpr std::uint32_t SeedMultiplier = 1812433253U;

// State word index of the seeding recurrence, from word index - 1 in word.
template <class Word>
inline void SeedNext(Word& word, std::uint32_t index) noexcept {
    word = SeedMultiplier * (word ^ (word >> 30)) + index;
}

// word becomes its twist from the word after it and the word Shift places
// on. Without a branch, so that it vectorises.
template <class Word>
inline void Twist(Word& word, const Word& nextWord, const Word& farWord) noexcept {
    const Word joined = (word & 0x80000000U) | (nextWord & 0x7fffffffU);
    word = farWord ^ (joined >> 1) ^ ((0U - (joined & 1U)) & 0x9908b0dfU);
}

template <class Word>
inline void Temper(Word& word) noexcept {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680U;
    word ^= (word << 15) & 0xefc60000U;
    word ^= word >> 18;
}

} // namespace brindle::lib::mt19937
