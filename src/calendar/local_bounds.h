// The two seconds since the epoch that bound a draw, converted from local
// wall-clock times once per zone instead of on every draw: with TZ unset a
// conversion with mktime looks at the system's zone file each time.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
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

    // The days a draw's two wall-clock times lie on: what a caller knows
    // its times by, so that the kept seconds are found without making the
    // times again. A cache serves callers that give the same days for the
    // same times.
    struct Days {
        std::int32_t firstDay, firstMonth, firstYear, lastDay, lastMonth, lastYear;
        bool operator==(const Days& other) const {
            return firstDay == other.firstDay && firstMonth == other.firstMonth && firstYear == other.firstYear &&
                   lastDay == other.lastDay && lastMonth == other.lastMonth && lastYear == other.lastYear;
        }
    };

    // The times that times() makes, converted in the zone the C library
    // holds and known by days: times() is called only when the seconds are
    // not kept for them in zone's key.
    template <class Times>
    Seconds Between(const Days& days, LocalZone& zone, Times&& times) {
        if (valid_ && span_ && *span_ == days && zone_ == zone.Key()) return seconds_;
        const std::pair<std::tm, std::tm> made = times();
        Convert(made.first, made.second, zone);
        span_ = days;
        return seconds_;
    }

private:
    Seconds Convert(const std::tm& first, const std::tm& last, LocalZone& zone);

    Conversion convert_;
    bool mayLoad_;
    bool valid_ = false;
    std::uint64_t zone_ = 0;
    std::optional<Days> span_; // the days the kept seconds were found for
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
