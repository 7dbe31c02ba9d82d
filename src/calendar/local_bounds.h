// The two local wall-clock times that bound a draw, as seconds since the
// epoch, converted once per zone instead of on every draw: with TZ unset a
// conversion (mktime) looks at the system's zone file each time.
#pragma once

#include <cstdint>
#include <ctime>
#include <utility>

namespace brindle {

class LocalBounds {
public:
    // first and last converted by SecondsFromLocal in the zone the C library
    // holds, whose key LocalZone::Follow gave; kept while the key and the
    // wall-clock times stay the same.
    std::pair<std::int64_t, std::int64_t> Seconds(const std::tm& first, const std::tm& last, std::uint64_t zone);

private:
    bool valid_ = false;
    std::uint64_t zone_ = 0;
    std::tm first_{};
    std::tm last_{};
    std::pair<std::int64_t, std::int64_t> seconds_;
};

// The bounds of the time-of-day draws and of the date draws, one cache each.
extern LocalBounds TimeDrawBounds;
extern LocalBounds DateDrawBounds;

} // namespace brindle
