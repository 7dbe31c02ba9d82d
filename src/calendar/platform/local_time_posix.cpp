/*
 * Answers the calendar's clock, conversion and zone questions from the POSIX C library, whose one
 * process-wide zone is loaded by LoadZoneOfTz, used by LocalFromSeconds and described by
 * LoadedZone.
 */
#include <time.h>

#include <stdexcept>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"
#include "core/platform_cast.h"

namespace brindle::lib {

std::int64_t CurrentSeconds() { return time(nullptr); }

std::tm LocalFromSeconds(std::int64_t seconds) {
    const auto value = PlatformCast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&value, &local) == nullptr) throw std::range_error("Time out of range");
    return local;
}

void LoadZoneOfTz() { tzset(); }

ZoneDescription LoadedZone() { return {tzname[0], tzname[1], timezone, daylight}; }

} // namespace brindle::lib
