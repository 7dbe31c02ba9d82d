// The passes of FirstOutputs: one template over the word that holds the
// lanes (a plain 32-bit word, or a vector of them) and the number of lanes,
// compiled once for each instruction set a build offers
// (platform/first_output_passes_*.cpp), and the chain of a single seed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "calendar/mt19937_steps.h"

namespace brindle::lib {

// std::mt19937(seeds[k])() into outputs[k] for Lanes seeds. Every lane runs
// the seeding recurrence in a register, keeping only the words the first
// output needs (1 and 397), then twists and tempers word 0. Word is
// std::uint32_t or a GNU vector of them; the operators are the same. Lanes
// is a number of whole words, or one more: that lane's chain runs in a
// plain register beside them, where it costs nothing (the words' chains
// keep the vector units busy; a further word would cost as much as any).
//
// Always inlined: each instruction set's clone must compile it for its own
// target, which an out-of-line copy would not be.
template <class Word, std::size_t Lanes>
[[gnu::always_inline]] inline void FirstOutputPass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    constexpr std::size_t Width = sizeof(Word) / sizeof(std::uint32_t);
    constexpr std::size_t Count = Lanes / Width;
    constexpr std::size_t Tail = Lanes % Width;
    static_assert(Tail <= 1, "a pass fills its words, and one lane more at most");
    Word seed[Count];
    Word word[Count];
    Word second[Count];
    for (std::size_t k = 0; k < Count; ++k) {
        std::memcpy(&seed[k], seeds + k * Width, sizeof(Word));
        word[k] = seed[k];
        mt19937::SeedNext(word[k], 1U);
        second[k] = word[k];
    }
    const std::uint32_t tailSeed = Tail > 0 ? seeds[Count * Width] : 0U;
    std::uint32_t tailWord = tailSeed;
    mt19937::SeedNext(tailWord, 1U);
    const std::uint32_t tailSecond = tailWord;
    // Unrolled, so that the words stay in registers from step to step; the
    // steps themselves not: Clang's unrolled steps would add the index in
    // two instructions, one more on each lane's chain of dependent steps.
#if defined(__clang__)
#pragma clang loop unroll(disable)
#endif
    for (std::uint32_t index = 2; index <= mt19937::Shift; ++index) {
#pragma GCC unroll 16
        for (std::size_t k = 0; k < Count; ++k) mt19937::SeedNext(word[k], index);
        if constexpr (Tail > 0) mt19937::SeedNext(tailWord, index);
    }
    for (std::size_t k = 0; k < Count; ++k) {
        Word output = seed[k];
        mt19937::Twist(output, second[k], word[k]);
        mt19937::Temper(output);
        std::memcpy(outputs + k * Width, &output, sizeof(Word));
    }
    if constexpr (Tail > 0) {
        std::uint32_t output = tailSeed;
        mt19937::Twist(output, tailSecond, tailWord);
        mt19937::Temper(output);
        outputs[Count * Width] = output;
    }
}

// std::mt19937(seed)() for a single seed, whose chain has no other to run
// beside and so waits on each step's latency. A step is a multiply and then
// an add of the step's index; the next step needs the top two bits of the
// sum, which are those of the product unless the add carries into them.
// Taking them from the product lets the next step start before the add is
// done. The carry is rare (about once in 14,000 seeds): where one happened,
// the chain is computed again step by step. (Over vectors of a few chains
// this gained too little to keep.)
inline std::uint32_t SpeculatedFirstOutput(std::uint32_t seed) noexcept {
    std::uint32_t second = seed;
    mt19937::SeedNext(second, 1U);
    std::uint32_t product = mt19937::SeedMultiplier * (second ^ (second >> 30));
    std::uint32_t changed = 0; // bits any add changed in its product
    // Not unrolled, as in the passes above.
#if defined(__clang__)
#pragma clang loop unroll(disable)
#endif
    for (std::uint32_t index = 2; index < mt19937::Shift; ++index) {
        const std::uint32_t before = product;
        const std::uint32_t word = before + index;
        product = mt19937::SeedMultiplier * (word ^ (before >> 30));
        changed |= word ^ before;
    }
    std::uint32_t far = product + static_cast<std::uint32_t>(mt19937::Shift);
    if ((changed >> 30) != 0) {
        far = second;
        for (std::uint32_t index = 2; index <= mt19937::Shift; ++index) mt19937::SeedNext(far, index);
    }
    std::uint32_t output = seed;
    mt19937::Twist(output, second, far);
    mt19937::Temper(output);
    return output;
}

using FirstOutputPassFunction = void (*)(const std::uint32_t*, std::uint32_t*) noexcept;

// The most words a fitted pass runs side by side.
inline constexpr std::size_t MaxFittedWords = 16;

// One instruction set's passes: fitted[w - 1] runs w words of wordLanes
// lanes each side by side, for w up to words; where a word holds several
// lanes, withOneMore[w - 1] runs one lane more beside them (null else).
struct FirstOutputPasses {
    const char* instructions; // "plain" (the compilation target's own), "sse2", "sse4.1", "avx2"
    std::size_t wordLanes;
    std::size_t words;
    const FirstOutputPassFunction* fitted;
    const FirstOutputPassFunction* withOneMore;
    bool (*usable)() noexcept; // whether this processor can run them
};

// The fitted passes over 1 to sizeof...(Counts) words of Word and Extra
// lanes more, as one set's Clone compiles them: Clone::template Pass<Word,
// Lanes> runs FirstOutputPass.
template <class Clone, class Word, std::size_t Extra, std::size_t... Counts>
constexpr std::array<FirstOutputPassFunction, sizeof...(Counts)> FittedPasses(std::index_sequence<Counts...>) {
    constexpr std::size_t Width = sizeof(Word) / sizeof(std::uint32_t);
    return {&Clone::template Pass<Word, (Counts + 1) * Width + Extra>...};
}

// The sets this build has, the plainest first; FirstOutputs uses the last
// one the processor can run.
struct FirstOutputPassSets {
    const FirstOutputPasses* sets;
    std::size_t count;
};
FirstOutputPassSets BuiltFirstOutputPasses() noexcept;

} // namespace brindle::lib
