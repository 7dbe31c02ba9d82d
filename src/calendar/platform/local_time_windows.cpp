#include <time.h>
#include <windows.h>

#include <stdexcept>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"

namespace brindle::lib {

// The system clock read directly: the C runtime's time() also asks for the
// time-zone information on every call, which costs microseconds under Wine.
// Whole seconds since 1970 (UTC), as time() gives them.
std::int64_t CurrentSeconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr std::uint64_t TicksPerSecond = 10000000;           // 100 ns each
    constexpr std::uint64_t TicksTo1970 = 116444736000000000ULL; // from 1601
    return static_cast<std::int64_t>((ticks - TicksTo1970) / TicksPerSecond);
}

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
