#include "core/block_mt19937.h"

#include <cstring>

namespace brindle::lib {
namespace {

using Lanes4 = std::uint32_t __attribute__((vector_size(16)));
constexpr std::size_t Block = sizeof(Lanes4) / sizeof(std::uint32_t);

// Vectors pass by reference only: a 32-bit target without SSE would
// otherwise change the calling convention.
void Load(Lanes4& lanes, const std::uint32_t* words) noexcept { std::memcpy(&lanes, words, sizeof lanes); }

void Store(std::uint32_t* words, const Lanes4& lanes) noexcept { std::memcpy(words, &lanes, sizeof lanes); }

// Words [first, last) twisted from the word after each and the word far
// places on (modulo the state), a block at a time: a block reads only words
// it does not write, or words earlier blocks wrote already.
void TwistBlocks(std::uint32_t* state, std::size_t first, std::size_t last, std::ptrdiff_t far) noexcept {
    std::size_t k = first;
    for (; k + Block <= last; k += Block) {
        Lanes4 word, next, farWord;
        Load(word, state + k);
        Load(next, state + k + 1);
        Load(farWord, state + static_cast<std::ptrdiff_t>(k) + far);
        mt19937::Twist(word, next, farWord);
        Store(state + k, word);
    }
    for (; k < last; ++k) {
        std::uint32_t word = state[k];
        mt19937::Twist(word, state[k + 1], state[static_cast<std::ptrdiff_t>(k) + far]);
        state[k] = word;
    }
}

} // namespace

void BlockMt19937::seed(result_type value) noexcept {
    state_[0] = static_cast<std::uint32_t>(value);
    for (std::size_t k = 1; k < Words; ++k) {
        std::uint32_t word = state_[k - 1];
        mt19937::SeedNext(word, static_cast<std::uint32_t>(k));
        state_[k] = word;
    }
    next_ = Words;
}

void BlockMt19937::Regenerate() noexcept {
    constexpr auto Shift_ = static_cast<std::ptrdiff_t>(Shift);
    constexpr auto Words_ = static_cast<std::ptrdiff_t>(Words);
    // As std::mt19937: words 0 to 226 from the old words 397 places on, 227
    // to 622 from the new ones 227 places back, and the last one from word 0.
    TwistBlocks(state_, 0, Words - Shift, Shift_);
    TwistBlocks(state_, Words - Shift, Words - 1, Shift_ - Words_);
    std::uint32_t last = state_[Words - 1];
    mt19937::Twist(last, state_[0], state_[Shift - 1]);
    state_[Words - 1] = last;
    next_ = 0;
}

} // namespace brindle::lib
