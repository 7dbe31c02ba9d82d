// A zone written as a TZ text of rules ("CET-1CEST,M3.5.0,M10.5.0/3"), read
// and applied as the GNU C library does: for a TZ that names no zone file,
// and for the times after the last change a zone file lists, which such a
// text at the file's end governs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brindle::lib {

class PosixZone {
public:
    // The zone the C library makes of text, or none where the text is not
    // one this reading is sure to read alike: anything beyond the plain
    // forms, and a daylight-saving name without rules (the C library takes
    // those from a file of its own then). A text whose standard name or
    // offset does not read is UTC, as in the C library.
    static std::optional<PosixZone> Read(std::string_view text);

    // Seconds the wall clock is ahead of UTC at t.
    std::int64_t OffsetAt(std::int64_t t) const;

    // The seconds at which the offset can change within the UTC year that
    // holds t (that year's start among them), into at; returns how many (at
    // most MostBreaks), in no particular order.
    static constexpr int MostBreaks = 3;
    int BreaksInYearOf(std::int64_t t, std::int64_t (&at)[MostBreaks]) const;

    // The largest distance from UTC the zone keeps.
    std::int64_t Reach() const;

    // A rule's day: Jn (1 to 365, 29 February never counted), n (0 to 365)
    // or Mm.w.d, and the local time of day of the change.
    struct Rule {
        enum class Day { Julian, Zero, Month } day = Day::Zero;
        int number = 0; // Jn's or n's day; Mm.w.d's month
        int week = 0;
        int weekday = 0;
        std::int64_t time = 0;
    };

private:
    bool DaylightAt(std::int64_t t) const;

    std::int64_t standardOffset_ = 0; // seconds east of UTC
    std::int64_t daylightOffset_ = 0;
    bool rules_ = false;
    Rule start_; // into daylight-saving time, in standard time
    Rule end_;   // out of it, in daylight-saving time
};

} // namespace brindle::lib
