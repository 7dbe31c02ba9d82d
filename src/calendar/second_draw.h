#pragma once

#include <cstdint>

#include "calendar/calendar_draws.h"

namespace brindle::lib {

// One second drawn uniformly from [first, last], both ends included, by the
// next engine of draws; the bounds are taken as 32-bit second counts.
std::int64_t DrawSecondBetween(std::int64_t first, std::int64_t last, CalendarDraws& draws);

} // namespace brindle::lib
