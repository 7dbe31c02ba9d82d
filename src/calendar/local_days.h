// The seconds of whole local days as they exist in the zone the C library
// holds, found without loading a zone, so that a span found here and the
// conversions of the seconds drawn in it are made in one and the same zone.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

#include "calendar/local_zone.h"

namespace brindle::lib {

// The first and the last second of the local days from first to last (their
// tm_mday, tm_mon and tm_year; both days included) such that every second in
// between shows a local time on one of those days. Where the clocks jump
// over a bound, the bound is the nearest second inside the days that exists;
// where they fall back across a bound, the seconds that would show a day
// outside are left out. From the zone's model where it has one for these
// days (exact whatever the offsets), else as SearchedSecondsOfDays finds
// them. first > last where no second shows one of the days.
std::pair<std::int64_t, std::int64_t> SecondsOfDays(const std::tm& first, const std::tm& last, LocalZone& zone);

// The same found with LocalFromSeconds alone, as zone_offsets.h finds
// offsets, within a day and two hours of each bound's second in the offset
// the zone has about there.
std::pair<std::int64_t, std::int64_t> SearchedSecondsOfDays(const std::tm& first, const std::tm& last);

} // namespace brindle::lib
