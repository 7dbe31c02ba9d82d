/*
 * Refills the cache when the zone key or a wall-clock time has changed, and supplies the mktime
 * conversion.
 */
#include "calendar/local_bounds.h"

#include "calendar/local_clock.h"

namespace brindle::lib {

LocalBounds::Seconds LocalBounds::Convert(const std::tm& first, const std::tm& last, LocalZone& zone) {
    // The key is taken before converting, since a load here changes it.
    zone_ = mayLoad_ ? zone.BeforeLoadingConversion() : zone.Key();
    seconds_ = convert_(first, last);
    valid_ = true;
    first_ = first;
    last_ = last;
    return seconds_;
}

LocalBounds::Seconds SecondsFromLocalTimes(const std::tm& first, const std::tm& last) {
    return {SecondsFromLocal(first), SecondsFromLocal(last)};
}

} // namespace brindle::lib
