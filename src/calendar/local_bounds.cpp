#include "calendar/local_bounds.h"

#include "calendar/local_clock.h"
#include "calendar/local_days.h"

namespace brindle::lib {

LocalBounds::Seconds LocalBounds::Convert(const std::tm& first, const std::tm& last, LocalZone& zone) {
    zone_ = mayLoad_ ? zone.BeforeLoadingConversion() : zone.Key();
    seconds_ = convert_(first, last, zone);
    valid_ = true;
    return seconds_;
}

LocalBounds::Seconds SecondsFromLocalTimes(const std::tm& first, const std::tm& last, LocalZone& zone) {
    // mktime gives -1 for a time the zone's clocks skip where no offset
    // of the zone makes it exist; no second of these years is -1.
    LocalBounds::Seconds seconds{SecondsFromLocal(first), SecondsFromLocal(last)};
    if (seconds.first == -1 || seconds.second == -1) {
        const LocalBounds::Seconds days = SecondsOfDays(first, last, zone);
        if (seconds.first == -1) seconds.first = days.first;
        if (seconds.second == -1) seconds.second = days.second;
    }
    return seconds;
}

} // namespace brindle::lib
