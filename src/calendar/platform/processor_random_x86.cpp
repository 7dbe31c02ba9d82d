// The processor's random-number instruction on x86 with GCC or Clang: RDRAND,
// 64 bits a read on x86-64, each read split into two values.
#include <cpuid.h>
#include <immintrin.h>

#include "calendar/random_sources.h"

namespace brindle::lib {
namespace {

// The instruction fails only while the processor's generator is drained;
// a few retries get past that, as the manufacturer advises.
constexpr int Retries = 100;

} // namespace

bool ProcessorHasRandom() noexcept {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_RDRND) != 0;
}

__attribute__((target("rdrnd"))) std::size_t ReadProcessorRandom(std::uint32_t* values, std::size_t count) noexcept {
    std::size_t filled = 0;
#if defined(__x86_64__)
    while (filled + 1 < count) {
        unsigned long long value = 0;
        int tries = 0;
        while (_rdrand64_step(&value) == 0) {
            if (++tries == Retries) return filled;
        }
        values[filled++] = static_cast<std::uint32_t>(value);
        values[filled++] = static_cast<std::uint32_t>(value >> 32);
    }
#endif
    while (filled < count) {
        unsigned value = 0;
        int tries = 0;
        while (_rdrand32_step(&value) == 0) {
            if (++tries == Retries) return filled;
        }
        values[filled++] = value;
    }
    return filled;
}

} // namespace brindle::lib
