/*
 * Reads the clock and the zone through the POSIX calls; LocalFromSeconds uses the zone
 * LoadZoneOfTz last loaded.
 */
#include <time.h>

#include <stdexcept>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"

namespace brindle::lib {

std::int64_t CurrentSeconds() { return static_cast<std::int64_t>(time(nullptr)); }

std::tm LocalFromSeconds(std::int64_t seconds) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A null result means the year does not fit in tm_year.
    if (localtime_r(&value, &local) == nullptr) throw std::range_error("Time out of range");
    return local;
}

void LoadZoneOfTz() { tzset(); }

// Holds tzname's pointers, not copies of the names.
ZoneDescription LoadedZone() { return {tzname[0], tzname[1], timezone, daylight}; }

} // namespace brindle::lib
