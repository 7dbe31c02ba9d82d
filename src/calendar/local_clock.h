// The platform's clock, local-time conversions and seed source. Every
// conversion follows the process's current time zone.
#pragma once

#include <cstdint>
#include <ctime>

namespace brindle {

// Seconds since the start of 1970 (UTC), now.
std::int64_t CurrentSeconds();

// A broken-down local time to seconds since the epoch (mktime).
std::int64_t SecondsFromLocal(std::tm local);

// Seconds since the epoch to the broken-down local time.
std::tm LocalFromSeconds(std::int64_t seconds);

// One 32-bit value from the non-deterministic seed source.
std::uint32_t ReadSeed();

} // namespace brindle
