#include "calendar/local_days.h"

#include <algorithm>

#include "calendar/local_clock.h"

namespace brindle::lib {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Days from 1 January 1970 to the given day of the Gregorian calendar.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
static_assert(DaysFromCivil(1970, 1, 1) == 0 && DaysFromCivil(2019, 1, 1) == 17897);

std::int64_t StartOfDay(const std::tm& day) {
    return DaysFromCivil(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday) * SecondsPerDay;
}

// How far the local wall clock is ahead of UTC at second t.
std::int64_t OffsetAt(std::int64_t t) {
    const std::tm local = LocalFromSeconds(t);
    return StartOfDay(local) + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec - t;
}

// No zone is further than 26 hours from UTC.
constexpr std::int64_t Reach = 26 * 3600;
// The zone's offset is looked at this often, and found exactly by halving
// where it differs between two looks.
constexpr std::int64_t Look = 1800;

// Calls visit(a, b, offset) for each stretch [a, b] of [from, to] over which
// the zone keeps one offset, in order.
template <class Visit>
void ForEachStretch(std::int64_t from, std::int64_t to, Visit visit) {
    std::int64_t start = from;
    std::int64_t offset = OffsetAt(from);
    for (std::int64_t seen = from; seen < to;) {
        const std::int64_t next = std::min(seen + Look, to);
        if (OffsetAt(next) == offset) {
            seen = next;
            continue;
        }
        std::int64_t same = seen, changed = next;
        while (changed - same > 1) {
            const std::int64_t middle = same + (changed - same) / 2;
            (OffsetAt(middle) == offset ? same : changed) = middle;
        }
        visit(start, same, offset);
        start = seen = changed;
        offset = OffsetAt(changed);
    }
    visit(start, to, offset);
}

} // namespace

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
