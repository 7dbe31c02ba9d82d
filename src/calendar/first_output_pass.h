// The passes of FirstOutputs: one template over the word that holds the
// lanes (a plain 32-bit word, or a vector of them) and the number of lanes,
// compiled once for each instruction set a build offers
// (platform/first_output_passes_*.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/mt19937_steps.h"

namespace brindle::lib {

// std::mt19937(seeds[k])() into outputs[k] for Lanes seeds. Every lane runs
// the seeding recurrence in a register, keeping only the words the first
// output needs (1 and 397), then twists and tempers word 0. Word is
// std::uint32_t or a GNU vector of them; the operators are the same.
//
// Always inlined: each instruction set's clone must compile it for its own
// target, which an out-of-line copy would not be.
template <class Word, std::size_t Lanes>
[[gnu::always_inline]] inline void FirstOutputPass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    constexpr std::size_t Width = sizeof(Word) / sizeof(std::uint32_t);
    constexpr std::size_t Count = Lanes / Width;
    static_assert(Count * Width == Lanes, "a pass fills its words");
    Word seed[Count];
    Word word[Count];
    Word second[Count];
    for (std::size_t k = 0; k < Count; ++k) {
        std::memcpy(&seed[k], seeds + k * Width, sizeof(Word));
        word[k] = seed[k];
        mt19937::SeedNext(word[k], 1U);
        second[k] = word[k];
    }
    // Unrolled, so that the words stay in registers from step to step; the
    // steps themselves not: Clang's unrolled steps would add the index in
    // two instructions, one more on each lane's chain of dependent steps.
#if defined(__clang__)
#pragma clang loop unroll(disable)
#endif
    for (std::uint32_t index = 2; index <= mt19937::Shift; ++index) {
#pragma GCC unroll 16
        for (std::size_t k = 0; k < Count; ++k) mt19937::SeedNext(word[k], index);
    }
    for (std::size_t k = 0; k < Count; ++k) {
        Word output = seed[k];
        mt19937::Twist(output, second[k], word[k]);
        mt19937::Temper(output);
        std::memcpy(outputs + k * Width, &output, sizeof(Word));
    }
}

using FirstOutputPassFunction = void (*)(const std::uint32_t*, std::uint32_t*) noexcept;

// Four passes of 16 lanes as one of 64, for sets whose registers hold too
// few lanes to gain from more chains in flight.
template <FirstOutputPassFunction Sixteen>
void FourPassesOf16(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    for (std::size_t k = 0; k < 64; k += 16) Sixteen(seeds + k, outputs + k);
}

// One instruction set's passes over 1, 4, 16 and 64 lanes.
struct FirstOutputPasses {
    const char* instructions; // "plain" (the compilation target's own), "sse2", "sse4.1", "avx2", "avx512f"
    FirstOutputPassFunction one;
    FirstOutputPassFunction four;
    FirstOutputPassFunction sixteen;
    FirstOutputPassFunction sixtyFour;
    bool (*usable)() noexcept; // whether this processor can run them
};

// The sets this build has, the plainest first; FirstOutputs uses the last
// one the processor can run.
struct FirstOutputPassSets {
    const FirstOutputPasses* sets;
    std::size_t count;
};
FirstOutputPassSets BuiltFirstOutputPasses() noexcept;

} // namespace brindle::lib
