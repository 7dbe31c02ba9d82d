// The platform's clock and local-time conversions, in the zone the C
// library holds (see local_zone.h).
#pragma once

#include <cstdint>
#include <ctime>

namespace brindle::lib {

// Seconds since the start of 1970 (UTC), now.
std::int64_t CurrentSeconds();

// A broken-down local time to seconds since the epoch (mktime).
std::int64_t SecondsFromLocal(std::tm local);

// Seconds since the epoch to the broken-down local time.
std::tm LocalFromSeconds(std::int64_t seconds);

} // namespace brindle::lib
