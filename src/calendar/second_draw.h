#pragma once

#include <cstdint>

#include "calendar/calendar_draws.h"
#include "calendar/primed_mt19937.h"

namespace brindle::lib {

// How often a draw draws its second again before it takes what it has or
// gives up: a second it cannot take comes out about once in 100,000 draws
// where it comes out at all.
inline constexpr int MostRedraws = 64;

// The seconds of one calendar draw: the next engine of draws, from which a
// second is drawn, and drawn again where the first cannot be taken.
class SecondDraw {
public:
    explicit SecondDraw(CalendarDraws& draws) : engine_(draws.Next()) {}

    // One second drawn uniformly from [first, last], both ends included; the
    // bounds are taken as 32-bit second counts.
    std::int64_t Between(std::int64_t first, std::int64_t last);

private:
    PrimedMt19937 engine_;
};

} // namespace brindle::lib
