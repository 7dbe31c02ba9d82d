/*
 * Each call continues the same engine, and first must not exceed last, a condition the
 * distribution itself does not check.
 */
#include "calendar/second_draw.h"

#include <random>

namespace brindle::lib {

std::int64_t SecondDraw::Between(std::int64_t first, std::int64_t last) {
    std::uniform_int_distribution<std::int32_t> seconds(static_cast<std::int32_t>(first),
                                                        static_cast<std::int32_t>(last));
    return seconds(engine_);
}

} // namespace brindle::lib
