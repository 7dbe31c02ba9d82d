#include "calendar/local_bounds.h"

#include <cstdlib>
#include <cstring>

#include "calendar/local_clock.h"

namespace brindle {
namespace {

bool SameWallClock(const std::tm& a, const std::tm& b) {
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
           a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_isdst == b.tm_isdst;
}

} // namespace

std::pair<std::int64_t, std::int64_t> LocalBounds::Seconds(const std::tm& first, const std::tm& last) {
    const char* const zone = std::getenv("TZ");
    const std::int64_t now = zone == nullptr ? CurrentSeconds() : 0;
    if (Holds(first, last, zone, now)) return seconds_;
    // Both converted on every change, as every draw did before: the first
    // conversion also brings the C library's zone up to date for the
    // conversion of the drawn second back to local time.
    const std::pair<std::int64_t, std::int64_t> seconds(SecondsFromLocal(first), SecondsFromLocal(last));
    Keep(first, last, zone, now);
    seconds_ = seconds;
    return seconds;
}

bool LocalBounds::Holds(const std::tm& first, const std::tm& last, const char* zone, std::int64_t now) const {
    if (!valid_ || !SameWallClock(first, first_) || !SameWallClock(last, last_)) return false;
    if (zone == nullptr) return !zoneSet_ && now == checkedAt_;
    return zoneSet_ && std::strcmp(zone, zone_) == 0;
}

void LocalBounds::Keep(const std::tm& first, const std::tm& last, const char* zone, std::int64_t now) {
    const std::size_t length = zone == nullptr ? 0 : std::strlen(zone);
    valid_ = length < ZoneRoom;
    if (!valid_) return;
    zoneSet_ = zone != nullptr;
    if (zoneSet_) std::memcpy(zone_, zone, length + 1);
    checkedAt_ = now;
    first_ = first;
    last_ = last;
}

} // namespace brindle
