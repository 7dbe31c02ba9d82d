// The two seconds since the epoch that bound a draw, converted from local
// wall-clock times once per zone instead of on every draw: with TZ unset a
// conversion with mktime looks at the system's zone file each time.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

#include "calendar/local_zone.h"

namespace brindle::lib {

class LocalBounds {
public:
    using Seconds = std::pair<std::int64_t, std::int64_t>;
    using Conversion = Seconds (*)(const std::tm& first, const std::tm& last, LocalZone& zone);

    // mayLoad: whether the conversion can make the C library load a zone
    // (mktime can).
    LocalBounds(Conversion convert, bool mayLoad) : convert_(convert), mayLoad_(mayLoad) {}

    // first and last converted in the zone the C library holds, kept while
    // zone's key and the wall-clock times stay the same.
    Seconds Between(const std::tm& first, const std::tm& last, LocalZone& zone) {
        if (valid_ && zone_ == zone.Key() && SameWallClock(first, first_) && SameWallClock(last, last_))
            return seconds_;
        return Convert(first, last, zone);
    }

private:
    static bool SameWallClock(const std::tm& a, const std::tm& b) {
        return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
               a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_isdst == b.tm_isdst;
    }

    Seconds Convert(const std::tm& first, const std::tm& last, LocalZone& zone);

    Conversion convert_;
    bool mayLoad_;
    bool valid_ = false;
    std::uint64_t zone_ = 0;
    std::tm first_{};
    std::tm last_{};
    Seconds seconds_;
};

// Both wall-clock times converted with SecondsFromLocal (mktime). Where a
// time does not exist in the zone (mktime fails), the first or the last
// second of its day that does (SecondsOfDays, local_days.h).
LocalBounds::Seconds SecondsFromLocalTimes(const std::tm& first, const std::tm& last, LocalZone& zone);

// The bounds of the time-of-day draws (mktime) and of the date draws
// (SecondsOfDays, local_days.h), one cache each.
extern LocalBounds TimeDrawBounds;
extern LocalBounds DateDrawBounds;

} // namespace brindle::lib
