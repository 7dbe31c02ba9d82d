// The seconds of whole local days as they exist in the zone the C library
// holds, found with LocalFromSeconds alone: it loads no zone, so a span
// found here and the conversions of the seconds drawn in it are made in one
// and the same zone.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

namespace brindle::lib {

// The first and the last second of the local days from first to last (their
// tm_mday, tm_mon and tm_year; both days included) such that every second in
// between shows a local time on one of those days. Where the clocks jump
// over a bound, the bound is the nearest second inside the days that exists;
// where they fall back across a bound, the seconds that would show a day
// outside are left out. Offsets are found as zone_offsets.h finds them.
std::pair<std::int64_t, std::int64_t> SecondsOfDays(const std::tm& first, const std::tm& last);

} // namespace brindle::lib
