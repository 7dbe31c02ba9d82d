// Seeds for the calendar draws given by a test instead of the seed source:
// a fixed sequence, every read counted, the last value kept, and one read
// that can be made to fail.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "calendar/calendar_draws.h"

namespace brindle::testing {

class CountedSeeds final : public lib::SeedReader {
public:
    // failAt: the number (from 1) of the read that fails, 0 for none.
    explicit CountedSeeds(int failAt = 0) : failAt_(failAt) {}

    // The value of read number k (from 1).
    static std::uint32_t SeedOfRead(int k) { return static_cast<std::uint32_t>(k) * 2654435761U + 12345U; }

    std::uint32_t Read() override {
        if (++reads == failAt_) throw std::runtime_error("seed source failed");
        return last = SeedOfRead(reads);
    }

    int reads = 0;
    std::uint32_t last = 0;

private:
    int failAt_;
};

} // namespace brindle::testing
