// The engine of one calendar draw whose first output was computed
// beforehand (side by side with other draws' seeds, or alone): it yields
// exactly std::mt19937's outputs for its seed. Should the distribution ask
// for a second output, which it rarely does, a full engine with the same
// seed is made then and yields the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "calendar/lazy_mt19937.h"

namespace brindle::lib {

// A seed and the first output of std::mt19937 seeded with it.
struct PrimedSeed {
    std::uint32_t seed;
    std::uint32_t firstOutput;
};

class PrimedMt19937 {
public:
    // The types and bounds of std::mt19937, so that a standard distribution
    // takes the same path with either engine on every platform.
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }

    explicit PrimedMt19937(PrimedSeed primed) noexcept : primed_(primed) {}
    PrimedMt19937(const PrimedMt19937&) = delete;
    PrimedMt19937& operator=(const PrimedMt19937&) = delete;

    result_type operator()() noexcept {
        if (!firstTaken_) {
            firstTaken_ = true;
            return primed_.firstOutput;
        }
        if (!rest_) {
            rest_.emplace(primed_.seed);
            (*rest_)(); // the first output, given already
        }
        return (*rest_)();
    }

private:
    PrimedSeed primed_;
    bool firstTaken_ = false;
    std::optional<LazyMt19937> rest_;
};

} // namespace brindle::lib
