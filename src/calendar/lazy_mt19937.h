// An MT19937 engine that yields exactly std::mt19937's outputs for the same
// seed, but computes only the state words the outputs taken so far need.
//
// A calendar draw takes one output (rarely two) of an engine seeded afresh,
// where std::mt19937 would run the whole seeding recurrence (623 steps) and
// then twist all 624 words before its first output. Output k of the first
// round needs only the seeded words up to k + 397 and the twist of word k;
// this engine computes them as they are asked for and runs the usual
// algorithm once the state is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "calendar/mt19937_steps.h"

namespace brindle::lib {

class LazyMt19937 {
public:
    // The very types and bounds of std::mt19937, so that a standard
    // distribution takes the same path with either engine on every platform.
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }

    explicit LazyMt19937(result_type seed) noexcept;

    // Its state is partly computed: a copy would have to finish it first.
    LazyMt19937(const LazyMt19937&) = delete;
    LazyMt19937& operator=(const LazyMt19937&) = delete;

    result_type operator()() noexcept;

private:
    static constexpr std::size_t Words = mt19937::Words;
    static constexpr std::size_t Shift = mt19937::Shift;

    void SeedUpTo(std::size_t last) noexcept;

    std::uint32_t state_[Words];
    std::size_t seeded_ = 1; // state_[0, seeded_) have been seeded (or twisted since)
    std::size_t next_ = 0;   // the word of the next output
};

} // namespace brindle::lib
