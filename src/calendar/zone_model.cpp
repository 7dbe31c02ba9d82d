#include "calendar/zone_model.h"

#include <algorithm>
#include <stdexcept>

#include "calendar/civil_days.h"
#include "calendar/posix_zone.h"
#include "calendar/zone_offsets.h"

namespace brindle::lib {

void ZoneModel::SpanFor(std::int64_t firstWall, std::int64_t lastWall, std::int64_t reach, std::int64_t& from,
                        std::int64_t& to) {
    // A day beyond the zone's reach either way, and never less than a day
    // and a bit beyond the furthest a usual zone goes.
    const std::int64_t margin = std::max(reach, zone_offsets::Reach) + 2 * SecondsPerDay;
    from = firstWall - margin;
    to = lastWall + margin;
}

void ZoneModel::Start(std::int64_t from, std::int64_t to, std::int64_t firstWall, std::int64_t lastWall,
                      std::int64_t offset) {
    from_ = from;
    to_ = to;
    firstWall_ = firstWall;
    lastWall_ = lastWall;
    startOffset_ = offset;
    count_ = 0;
}

bool ZoneModel::Change(std::int64_t at, std::int64_t offset) {
    if (at <= from_ || at > to_) return true;
    if (offset == (count_ == 0 ? startOffset_ : offset_[count_ - 1])) return true;
    if (count_ == MostChanges) return false;
    at_[count_] = at;
    offset_[count_] = offset;
    ++count_;
    return true;
}

std::int64_t ZoneModel::OffsetAt(std::int64_t t) const {
    const std::int64_t* const after = std::upper_bound(at_, at_ + count_, t);
    return after == at_ ? startOffset_ : offset_[after - at_ - 1];
}

void ZoneModel::SecondsShowing(std::int64_t firstWall, std::int64_t lastWall, std::int64_t& lower,
                               std::int64_t& upper) const {
    // One before the first second that shows a wall clock after lastWall
    // (beyond the span every second does: it reaches a day past the zone's
    // offsets).
    upper = to_;
    ForEachStretch(from_, to_, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        LowerUpperBeforeWallsAfter(lastWall, a, b, offset, upper);
    });
    // One after the last second before that one that shows one before
    // firstWall (before the span every second does).
    lower = from_;
    ForEachStretch(from_, upper, [&](std::int64_t a, std::int64_t b, std::int64_t offset) {
        RaiseLowerPastWallsBefore(firstWall, a, b, offset, lower);
    });
}

bool ModelOf(const PosixZone& zone, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model) {
    std::int64_t from = 0, to = 0;
    ZoneModel::SpanFor(firstWall, lastWall, zone.Reach(), from, to);
    model.Start(from, to, firstWall, lastWall, zone.OffsetAt(from));
    for (std::int64_t year = UtcYearOf(from); year <= UtcYearOf(to); ++year) {
        std::int64_t breaks[PosixZone::MostBreaks];
        const int count = zone.BreaksInYearOf(DaysFromCivil(year, 1, 1) * SecondsPerDay, breaks);
        for (int k = 0; k < count; ++k) {
            if (!model.Change(breaks[k], zone.OffsetAt(breaks[k]))) return false;
        }
    }
    return true;
}

bool AgreesWithCLibrary(const ZoneModel& model) {
    try {
        const auto agrees = [&model](std::int64_t t) { return zone_offsets::OffsetAt(t) == model.OffsetAt(t); };
        if (!agrees(model.From()) || !agrees(model.To())) return false;
        for (std::size_t k = 0; k < model.Changes(); ++k) {
            const std::int64_t at = model.ChangeAt(k);
            if (!agrees(at - 1) || !agrees(at)) return false;
        }
        return true;
    } catch (const std::range_error&) {
        return false; // a second the C library cannot convert
    }
}

} // namespace brindle::lib
