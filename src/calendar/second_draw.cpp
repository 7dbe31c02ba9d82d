/*
 * Each call takes one draws.Next() for an engine of its own, so only draws carries state between
 * calls.
 */
#include "calendar/second_draw.h"

#include <random>

#include "calendar/primed_mt19937.h"

namespace brindle::lib {

std::int64_t DrawSecondBetween(std::int64_t first, std::int64_t last, CalendarDraws& draws) {
    // first must not exceed last, even after the narrowing.
    std::uniform_int_distribution<std::int32_t> seconds(static_cast<std::int32_t>(first),
                                                        static_cast<std::int32_t>(last));
    PrimedMt19937 engine(draws.Next());
    return seconds(engine);
}

} // namespace brindle::lib
