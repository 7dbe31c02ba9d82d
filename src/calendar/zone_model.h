// A zone's offsets from UTC over a span of seconds, every change known to the
// second: made from the zone's own data (its file, or its TZ text), read as
// the C library reads them, and checked against the C library's conversions
// at every change. Holds no memory of its own beyond its fixed arrays.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace brindle::lib {

class PosixZone;

class ZoneModel {
public:
    // Enough for a zone file's changes over some years.
    static constexpr std::size_t MostChanges = 128;

    // The span a model must cover for the seconds that can show a wall clock
    // from firstWall to lastWall (wall-clock seconds counted as if the zone
    // were UTC) in a zone that keeps within reach seconds of UTC.
    static void SpanFor(std::int64_t firstWall, std::int64_t lastWall, std::int64_t reach, std::int64_t& from,
                        std::int64_t& to);

    // Building: the span, the wall clocks it was found for (SpanFor) and the
    // offset at its first second, then each change in order. Change returns
    // false when the model is full.
    void Start(std::int64_t from, std::int64_t to, std::int64_t firstWall, std::int64_t lastWall, std::int64_t offset);
    bool Change(std::int64_t at, std::int64_t offset);

    std::int64_t From() const { return from_; }
    std::int64_t To() const { return to_; }
    bool Covers(std::int64_t from, std::int64_t to) const { return from >= from_ && to <= to_; }
    // Whether the span holds every second that can show these wall clocks.
    bool CoversWalls(std::int64_t firstWall, std::int64_t lastWall) const {
        return firstWall >= firstWall_ && lastWall <= lastWall_;
    }

    // Seconds the wall clock is ahead of UTC at t, within the span.
    std::int64_t OffsetAt(std::int64_t t) const;

    // Calls visit(a, b, offset) for each stretch [a, b] of [from, to] (within
    // the span) over which the offset stays the same, in order.
    template <class Visit>
    void ForEachStretch(std::int64_t from, std::int64_t to, Visit&& visit) const {
        std::size_t next = 0;
        while (next < count_ && at_[next] <= from) ++next;
        std::int64_t start = from;
        std::int64_t offset = next == 0 ? startOffset_ : offset_[next - 1];
        for (; next < count_ && at_[next] <= to; ++next) {
            visit(start, at_[next] - 1, offset);
            start = at_[next];
            offset = offset_[next];
        }
        visit(start, to, offset);
    }

    std::size_t Changes() const { return count_; }
    std::int64_t ChangeAt(std::size_t k) const { return at_[k]; }

    // The first and the last second such that every second in between shows
    // a wall clock from firstWall to lastWall (CoversWalls): one after the
    // last second that shows one before firstWall, of those before the first
    // second that shows one after lastWall, and one before that first one.
    // lower > upper where no second shows one.
    void SecondsShowing(std::int64_t firstWall, std::int64_t lastWall, std::int64_t& lower, std::int64_t& upper) const;

private:
    std::int64_t from_ = 0;
    std::int64_t to_ = -1;
    std::int64_t firstWall_ = 0;
    std::int64_t lastWall_ = -1;
    std::int64_t startOffset_ = 0;
    std::size_t count_ = 0;
    std::int64_t at_[MostChanges] = {};
    std::int64_t offset_[MostChanges] = {};
};

// The visits of ForEachStretch that bound the seconds showing the wall
// clocks from firstWall to lastWall, for a stretch [a, b] at offset: lower
// rises to one after the stretch's last second that shows one before
// firstWall, and upper falls to one before its first second that shows one
// after lastWall.
inline void RaiseLowerPastWallsBefore(std::int64_t firstWall, std::int64_t a, std::int64_t b, std::int64_t offset,
                                      std::int64_t& lower) {
    const std::int64_t lastBefore = std::min(b, firstWall - offset - 1);
    if (lastBefore >= a) lower = std::max(lower, lastBefore + 1);
}
inline void LowerUpperBeforeWallsAfter(std::int64_t lastWall, std::int64_t a, std::int64_t b, std::int64_t offset,
                                       std::int64_t& upper) {
    const std::int64_t firstAfter = std::max(a, lastWall - offset + 1);
    if (firstAfter <= b) upper = std::min(upper, firstAfter - 1);
}

// The model of a TZ text's zone over the seconds that can show the wall
// clocks from firstWall to lastWall; false when it has too many changes there.
bool ModelOf(const PosixZone& zone, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model);

// Whether the C library's conversions (LocalFromSeconds) show the model's
// offset on both sides of every change and at both ends of its span.
bool AgreesWithCLibrary(const ZoneModel& model);

} // namespace brindle::lib
