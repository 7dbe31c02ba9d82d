#pragma once

#include <cstdint>

namespace brindle {

// One second drawn uniformly from [first, last], both ends included, by a
// fresh MT19937 engine (the lazy one) seeded from the seed source; nothing of it outlives
// the call. The bounds are taken as 32-bit second counts.
std::int64_t DrawSecondBetween(std::int64_t first, std::int64_t last);

} // namespace brindle
