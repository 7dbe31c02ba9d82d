// An MT19937 engine that yields exactly std::mt19937's outputs for the same
// seed and regenerates its 624 state words four at a time, in vector
// registers where the processor has them, instead of one by one. The codes'
// engine draws several outputs an item, so its regeneration is a part of
// every item's cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "calendar/mt19937_steps.h"

namespace brindle::lib {

class BlockMt19937 {
public:
    // The very types and bounds of std::mt19937, so that a standard
    // distribution takes the same path with either engine on every platform.
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    static constexpr result_type default_seed = std::mt19937::default_seed;

    explicit BlockMt19937(result_type value = default_seed) noexcept { seed(value); }

    void seed(result_type value) noexcept;

    result_type operator()() noexcept {
        if (next_ == Words) Regenerate();
        std::uint32_t word = state_[next_++];
        mt19937::Temper(word);
        return word;
    }

private:
    static constexpr std::size_t Words = mt19937::Words;
    static constexpr std::size_t Shift = mt19937::Shift;

    void Regenerate() noexcept;

    std::uint32_t state_[Words];
    std::size_t next_ = Words;
};

} // namespace brindle::lib

#if defined(__GLIBCXX__)
// libstdc++ works out how many engine outputs a uniform real takes with two
// calls of logl on every draw when the compiler does not fold them (Clang
// does not), which makes every code far dearer than under GCC. This is the
// same computation for this engine, with the count known: the same
// operations in the same order, so every code is bit for bit the same. It is
// declared with the engine so that every file that draws codes uses it.
template <>
inline double std::generate_canonical<double, 53, brindle::lib::BlockMt19937>(brindle::lib::BlockMt19937& engine) {
    constexpr double range = 4294967296.0; // max() - min() + 1
    double sum = static_cast<double>(engine() - brindle::lib::BlockMt19937::min());
    sum += static_cast<double>(engine() - brindle::lib::BlockMt19937::min()) * range;
    const double canonical = sum / (range * range);
    // std::nextafter(1.0, 0.0), written out: a call of it kept Clang from
    // inlining the draw into the normal distribution.
    constexpr double belowOne = 0x1.fffffffffffffp-1;
    return canonical >= 1.0 ? belowOne : canonical;
}
#endif
