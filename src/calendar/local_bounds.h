// The two local wall-clock times that bound a draw, as seconds since the
// epoch, converted once per time zone instead of on every draw.
//
// Each conversion (mktime) reads the time zone again, and with TZ unset the
// C library looks at the system's zone file every time. The result is kept
// for the TZ text it was made under (or its absence) and made again when
// that text changes, whether or not the client called tzset; with TZ unset
// it is made again once a second of wall-clock time, so that a replaced
// system zone file is followed within a second.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

namespace brindle {

class LocalBounds {
public:
    // first and last converted by SecondsFromLocal, as the current zone has them.
    std::pair<std::int64_t, std::int64_t> Seconds(const std::tm& first, const std::tm& last);

private:
    bool Holds(const std::tm& first, const std::tm& last, const char* zone, std::int64_t now) const;
    void Keep(const std::tm& first, const std::tm& last, const char* zone, std::int64_t now);

    // A TZ text this long or longer is not kept: every draw converts afresh.
    static constexpr std::size_t ZoneRoom = 128;

    bool valid_ = false;
    bool zoneSet_ = false;
    char zone_[ZoneRoom] = {};
    std::int64_t checkedAt_ = 0; // the wall-clock second of the conversion, for TZ unset
    std::tm first_{};
    std::tm last_{};
    std::pair<std::int64_t, std::int64_t> seconds_;
};

// The bounds of the time-of-day draws and of the date draws, one cache each.
extern LocalBounds TimeDrawBounds;
extern LocalBounds DateDrawBounds;

} // namespace brindle
