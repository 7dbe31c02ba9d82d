// The passes of FirstOutputs on x86 with GCC or Clang: the plain target's,
// and clones for SSE2 (only where the target lacks it: the 32-bit
// baseline), SSE4.1 (a 32-bit vector multiply) and AVX2 (eight lanes a
// register), chosen at run time.
// The multiply's latency, not its throughput, bounds a pass of few chains,
// so a pass runs as many words as the seeds it is given fill, up to
// MaxFittedWords chains in flight at once. AVX-512 is left out: where its
// 512-bit multiply runs as two halves (AMD's processors), its passes took
// longer than AVX2's of as many lanes at every width up to 104 lanes.
#include "calendar/first_output_pass.h"

namespace brindle::lib {
namespace {

using Lanes4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint32_t __attribute__((vector_size(32)));

#if defined(__SSE2__)
// The plain target already has SSE2 (x86-64): its passes are SSE2's.
using PlainWord = Lanes4;
#else
using PlainWord = std::uint32_t;
#endif

// Each instruction set's pass over Lanes seeds held in Words.
struct Plain {
    template <class Word, std::size_t Lanes>
    static void Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
        FirstOutputPass<Word, Lanes>(seeds, outputs);
    }
};
#if !defined(__SSE2__)
struct Sse2 {
    template <class Word, std::size_t Lanes>
    __attribute__((target("sse2"))) static void Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
        FirstOutputPass<Word, Lanes>(seeds, outputs);
    }
};
#endif
struct Sse41 {
    template <class Word, std::size_t Lanes>
    __attribute__((target("sse4.1"))) static void Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
        FirstOutputPass<Word, Lanes>(seeds, outputs);
    }
};
struct Avx2 {
    template <class Word, std::size_t Lanes>
    __attribute__((target("avx2"))) static void Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
        FirstOutputPass<Word, Lanes>(seeds, outputs);
    }
};

bool Always() noexcept { return true; }
#if !defined(__SSE2__)
bool HasSse2() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}
#endif
bool HasSse41() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.1");
}
// Also tells whether the system saves the AVX registers.
bool HasAvx2() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

template <class Clone, class Word, std::size_t Extra = 0>
constexpr auto Fitted = FittedPasses<Clone, Word, Extra>(std::make_index_sequence<MaxFittedWords>{});

// One set's passes; those with one lane more only where a word holds several.
template <class Clone, class Word>
constexpr FirstOutputPasses Set(const char* instructions, bool (*usable)() noexcept) {
    constexpr std::size_t Width = sizeof(Word) / sizeof(std::uint32_t);
    const FirstOutputPassFunction* withOneMore = nullptr;
    if constexpr (Width > 1) withOneMore = Fitted<Clone, Word, 1>.data();
    return {instructions, Width, MaxFittedWords, Fitted<Clone, Word>.data(), withOneMore, usable};
}

const FirstOutputPasses Sets[] = {
    Set<Plain, PlainWord>("plain", Always),
#if !defined(__SSE2__)
    Set<Sse2, Lanes4>("sse2", HasSse2),
#endif
    Set<Sse41, Lanes4>("sse4.1", HasSse41),
    Set<Avx2, Lanes8>("avx2", HasAvx2),
};

} // namespace

FirstOutputPassSets BuiltFirstOutputPasses() noexcept { return {Sets, sizeof Sets / sizeof Sets[0]}; }

} // namespace brindle::lib
