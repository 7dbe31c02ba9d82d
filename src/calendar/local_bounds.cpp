#include "calendar/local_bounds.h"

#include "calendar/local_clock.h"

namespace brindle {
namespace {

bool SameWallClock(const std::tm& a, const std::tm& b) {
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
           a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_isdst == b.tm_isdst;
}

} // namespace

std::pair<std::int64_t, std::int64_t> LocalBounds::Seconds(const std::tm& first, const std::tm& last,
                                                           std::uint64_t zone) {
    if (valid_ && zone == zone_ && SameWallClock(first, first_) && SameWallClock(last, last_)) return seconds_;
    seconds_ = {SecondsFromLocal(first), SecondsFromLocal(last)};
    valid_ = true;
    zone_ = zone;
    first_ = first;
    last_ = last;
    return seconds_;
}

} // namespace brindle
