// The two local wall-clock times that bound a draw, as seconds since the
// epoch, converted once per zone instead of on every draw: with TZ unset a
// conversion (mktime) looks at the system's zone file each time.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

namespace brindle::lib {

class LocalBounds {
public:
    // first and last converted by SecondsFromLocal in the zone the C library
    // holds, whose key LocalZone::Follow gave; kept while the key and the
    // wall-clock times stay the same.
    std::pair<std::int64_t, std::int64_t> Seconds(const std::tm& first, const std::tm& last, std::uint64_t zone) {
        if (valid_ && zone == zone_ && SameWallClock(first, first_) && SameWallClock(last, last_)) return seconds_;
        return Convert(first, last, zone);
    }

private:
    static bool SameWallClock(const std::tm& a, const std::tm& b) {
        return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
               a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_isdst == b.tm_isdst;
    }

    std::pair<std::int64_t, std::int64_t> Convert(const std::tm& first, const std::tm& last, std::uint64_t zone);

    bool valid_ = false;
    std::uint64_t zone_ = 0;
    std::tm first_{};
    std::tm last_{};
    std::pair<std::int64_t, std::int64_t> seconds_;
};

// The bounds of the time-of-day draws and of the date draws, one cache each.
extern LocalBounds TimeDrawBounds;
extern LocalBounds DateDrawBounds;

} // namespace brindle::lib
