#include "calendar/second_draw.h"

#include <random>

#include "calendar/lazy_mt19937.h"
#include "calendar/local_clock.h"

namespace brindle {

std::int64_t DrawSecondBetween(std::int64_t first, std::int64_t last) {
    LazyMt19937 engine(ReadSeed());
    std::uniform_int_distribution<std::int32_t> seconds(static_cast<std::int32_t>(first),
                                                        static_cast<std::int32_t>(last));
    return seconds(engine);
}

} // namespace brindle
