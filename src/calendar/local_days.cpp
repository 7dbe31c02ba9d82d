#include "calendar/local_days.h"

#include <algorithm>

#include "calendar/zone_offsets.h"

namespace brindle::lib {
using namespace zone_offsets;

std::pair<std::int64_t, std::int64_t> SecondsOfDays(const std::tm& first, const std::tm& last, LocalZone& zone) {
    const std::int64_t firstWall = StartOfDay(first);
    const std::int64_t lastWall = StartOfDay(last) + SecondsPerDay - 1;
    const ZoneModel* const model = zone.Model();
    if (model == nullptr || !model->CoversWalls(firstWall, lastWall)) return SearchedSecondsOfDays(first, last);
    std::pair<std::int64_t, std::int64_t> seconds;
    model->SecondsShowing(firstWall, lastWall, seconds.first, seconds.second);
    return seconds;
}

std::pair<std::int64_t, std::int64_t> SearchedSecondsOfDays(const std::tm& first, const std::tm& last) {
    // Wall-clock times as seconds counted like UTC's: a second t shows wall
    // clock t + offset.
    const std::int64_t firstWall = StartOfDay(first);
    const std::int64_t lastWall = StartOfDay(last) + SecondsPerDay - 1;
    // Around the second that shows each wall clock in the offset found there.
    const std::int64_t nearFirst = firstWall - OffsetAt(firstWall - OffsetAt(firstWall));
    const std::int64_t nearLast = lastWall - OffsetAt(lastWall - OffsetAt(lastWall));

    // One after the last second that shows a time before the first day.
    std::int64_t lower = nearFirst - Reach;
    ForEachStretch(nearFirst - Reach, nearFirst + Reach, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        RaiseLowerPastWallsBefore(firstWall, a, b, offset, lower);
    });
    // One before the first second that shows a time after the last day.
    std::int64_t upper = nearLast + Reach;
    ForEachStretch(nearLast - Reach, nearLast + Reach, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        LowerUpperBeforeWallsAfter(lastWall, a, b, offset, upper);
    });
    return {lower, upper};
}

} // namespace brindle::lib
