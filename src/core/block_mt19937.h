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
