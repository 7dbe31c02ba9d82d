// How far a zone's wall clock is ahead of UTC, second by second, as the C
// library converts (LocalFromSeconds): the stretches of seconds over which
// the offset stays the same. Looked for with LocalFromSeconds alone, which
// loads no zone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "calendar/civil_days.h"
#include "calendar/local_clock.h"

namespace brindle::lib::zone_offsets {

// How far around a day its bounds are looked for where the zone's own data
// cannot be read: a day and two hours, beyond every usual zone's offset.
inline constexpr std::int64_t Reach = 26 * 3600;

// The offset is looked at this often and found exactly, by halving, where
// it differs between two looks. A zone that changes its offset and back
// between two looks is taken as if it kept it.
inline constexpr std::int64_t Look = 900;

// The first second of the day of local (tm_mday, tm_mon, tm_year), counted
// as if the zone were UTC.
inline std::int64_t StartOfDay(const std::tm& local) {
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * SecondsPerDay;
}

// The wall clock of local as seconds counted as if the zone were UTC.
inline std::int64_t WallSeconds(const std::tm& local) {
    return StartOfDay(local) + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

inline std::int64_t OffsetAt(std::int64_t t) { return WallSeconds(LocalFromSeconds(t)) - t; }

// Calls visit(a, b, offset) for each stretch [a, b] of [from, to] over which
// the zone keeps one offset, in order; offsetAt(t) gives the offset.
template <class Visit, class OffsetFunction>
void ForEachStretch(std::int64_t from, std::int64_t to, Visit&& visit, OffsetFunction&& offsetAt) {
    std::int64_t start = from;
    std::int64_t offset = offsetAt(from);
    for (std::int64_t seen = from; seen < to;) {
        const std::int64_t next = std::min(seen + Look, to);
        if (offsetAt(next) == offset) {
            seen = next;
            continue;
        }
        std::int64_t same = seen, changed = next;
        while (changed - same > 1) {
            const std::int64_t middle = same + (changed - same) / 2;
            (offsetAt(middle) == offset ? same : changed) = middle;
        }
        visit(start, same, offset);
        start = seen = changed;
        offset = offsetAt(changed);
    }
    visit(start, to, offset);
}

template <class Visit>
void ForEachStretch(std::int64_t from, std::int64_t to, Visit&& visit) {
    ForEachStretch(from, to, visit, OffsetAt);
}

} // namespace brindle::lib::zone_offsets
