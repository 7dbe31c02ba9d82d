// The passes of FirstOutputs on x86 with GCC or Clang: the plain target's,
// and clones for SSE2 (not in the 32-bit baseline), SSE4.1 (a 32-bit
// vector multiply), AVX2 (eight lanes a register) and AVX-512 (sixteen),
// chosen at run time. The multiply's latency, not its throughput, bounds a
// pass of few chains: 64 lanes keep eight AVX2 chains or four AVX-512
// chains in flight at once.
#include "calendar/first_output_pass.h"

namespace brindle::lib {
namespace {

using Lanes4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes8 = std::uint32_t __attribute__((vector_size(32)));
using Lanes16 = std::uint32_t __attribute__((vector_size(64)));

#if defined(__SSE2__)
// The plain target already has SSE2 (x86-64).
using PlainWord = Lanes4;
#else
using PlainWord = std::uint32_t;
#endif

template <std::size_t Lanes>
void PlainPass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<PlainWord, Lanes>(seeds, outputs);
}
void PlainPass1(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<std::uint32_t, 1>(seeds, outputs);
}

// Each instruction set's pass over Lanes seeds held in Words.
template <class Word, std::size_t Lanes>
__attribute__((target("sse2"))) void Sse2Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<Word, Lanes>(seeds, outputs);
}
template <class Word, std::size_t Lanes>
__attribute__((target("sse4.1"))) void Sse41Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<Word, Lanes>(seeds, outputs);
}
template <class Word, std::size_t Lanes>
__attribute__((target("avx2"))) void Avx2Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<Word, Lanes>(seeds, outputs);
}
template <class Word, std::size_t Lanes>
__attribute__((target("avx512f"))) void Avx512Pass(const std::uint32_t* seeds, std::uint32_t* outputs) noexcept {
    FirstOutputPass<Word, Lanes>(seeds, outputs);
}

bool Always() noexcept { return true; }
bool HasSse2() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}
bool HasSse41() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.1");
}
// Also tells whether the system saves the AVX registers.
bool HasAvx2() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
bool HasAvx512() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f");
}

// A single lane gains nothing from vectors: every set takes the plain one.
// AVX-512 gains only where many chains run: its 4 and 16 lanes are AVX2's.
const FirstOutputPasses Sets[] = {
    {"plain", PlainPass1, PlainPass<4>, PlainPass<16>, FourPassesOf16<PlainPass<16>>, Always},
    {"sse2", PlainPass1, Sse2Pass<Lanes4, 4>, Sse2Pass<Lanes4, 16>, FourPassesOf16<Sse2Pass<Lanes4, 16>>, HasSse2},
    {"sse4.1", PlainPass1, Sse41Pass<Lanes4, 4>, Sse41Pass<Lanes4, 16>, FourPassesOf16<Sse41Pass<Lanes4, 16>>,
     HasSse41},
    {"avx2", PlainPass1, Avx2Pass<Lanes4, 4>, Avx2Pass<Lanes8, 16>, Avx2Pass<Lanes8, 64>, HasAvx2},
    {"avx512f", PlainPass1, Avx2Pass<Lanes4, 4>, Avx2Pass<Lanes8, 16>, Avx512Pass<Lanes16, 64>, HasAvx512},
};

} // namespace

FirstOutputPassSets BuiltFirstOutputPasses() noexcept { return {Sets, sizeof Sets / sizeof Sets[0]}; }

} // namespace brindle::lib
