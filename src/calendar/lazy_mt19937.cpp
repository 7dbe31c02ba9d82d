#include "calendar/lazy_mt19937.h"

namespace brindle {
namespace {

constexpr std::uint32_t UpperMask = 0x80000000U;
constexpr std::uint32_t LowerMask = 0x7fffffffU;
constexpr std::uint32_t TwistMatrix = 0x9908b0dfU;

std::uint32_t Twisted(std::uint32_t word, std::uint32_t nextWord, std::uint32_t farWord) noexcept {
    const std::uint32_t joined = (word & UpperMask) | (nextWord & LowerMask);
    return farWord ^ (joined >> 1) ^ ((joined & 1U) != 0 ? TwistMatrix : 0U);
}

std::uint32_t Tempered(std::uint32_t word) noexcept {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680U;
    word ^= (word << 15) & 0xefc60000U;
    word ^= word >> 18;
    return word;
}

} // namespace

LazyMt19937::LazyMt19937(result_type seed) noexcept { state_[0] = static_cast<std::uint32_t>(seed); }

void LazyMt19937::SeedUpTo(std::size_t last) noexcept {
    for (; seeded_ <= last; ++seeded_) {
        const std::uint32_t previous = state_[seeded_ - 1];
        state_[seeded_] = 1812433253U * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(seeded_);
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
    state_[k] = Twisted(state_[k], state_[after], state_[far]);
    next_ = after;
    return Tempered(state_[k]);
}

} // namespace brindle
