#include "calendar/local_days.h"

#include <algorithm>

#include "calendar/zone_offsets.h"

namespace brindle::lib {
using namespace zone_offsets;

std::pair<std::int64_t, std::int64_t> SecondsOfDays(const std::tm& first, const std::tm& last) {
    // Wall-clock times as seconds counted like UTC's: a second t shows wall
    // clock t + offset.
    const std::int64_t firstWall = StartOfDay(first);
    const std::int64_t lastWall = StartOfDay(last) + SecondsPerDay - 1;

    // One after the last second that shows a time before the first day.
    std::int64_t lower = firstWall - Reach;
    ForEachStretch(firstWall - Reach, firstWall + Reach, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        const std::int64_t lastBefore = std::min(b, firstWall - offset - 1);
        if (lastBefore >= a) lower = std::max(lower, lastBefore + 1);
    });
    // One before the first second that shows a time after the last day.
    std::int64_t upper = lastWall + Reach;
    ForEachStretch(lastWall - Reach, lastWall + Reach, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        const std::int64_t firstAfter = std::max(a, lastWall - offset + 1);
        if (firstAfter <= b) upper = std::min(upper, firstAfter - 1);
    });
    return {lower, upper};
}

} // namespace brindle::lib
