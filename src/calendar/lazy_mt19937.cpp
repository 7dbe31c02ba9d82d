#include "calendar/lazy_mt19937.h"

#include "calendar/mt19937_steps.h"

namespace brindle::lib {

LazyMt19937::LazyMt19937(result_type seed) noexcept { state_[0] = static_cast<std::uint32_t>(seed); }

void LazyMt19937::SeedUpTo(std::size_t last) noexcept {
    for (; seeded_ <= last; ++seeded_) {
        state_[seeded_] = state_[seeded_ - 1];
        mt19937::SeedNext(state_[seeded_], static_cast<std::uint32_t>(seeded_));
    }
}

LazyMt19937::result_type LazyMt19937::operator()() noexcept {
    // Twisting word k in place reads word k + 1 before its own twist and
    // word k + 397 (mod 624) as it stands, exactly as the round-wise
    // algorithm does when it goes through the words in order.
    const std::size_t k = next_;
    const std::size_t after = k + 1 == Words ? 0 : k + 1;
    const std::size_t far = k + Shift < Words ? k + Shift : k + Shift - Words;
    if (seeded_ < Words) SeedUpTo(k + Shift < Words ? k + Shift : Words - 1);
    mt19937::Twist(state_[k], state_[after], state_[far]);
    next_ = after;
    std::uint32_t output = state_[k];
    mt19937::Temper(output);
    return output;
}

} // namespace brindle::lib
