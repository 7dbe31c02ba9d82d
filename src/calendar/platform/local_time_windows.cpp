#include <time.h>

#include <stdexcept>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"

namespace brindle::lib {

std::tm LocalFromSeconds(std::int64_t seconds) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_s(&local, &value) != 0) throw std::range_error("Time out of range");
    return local;
}

// The C runtime reads TZ once, on first use, unless _tzset is called.
void LoadZoneOfTz() { _tzset(); }

ZoneDescription LoadedZone() { return {_tzname[0], _tzname[1], _timezone, _daylight}; }

} // namespace brindle::lib
