// Conversions of drawn seconds to local wall-clock times, as LocalFromSeconds
// gives them, through a table of the zone's offsets over the seconds the
// draws produce, made once per zone key with the C library itself.
//
// The table is made only once a zone has had as many conversions as making
// it costs, so a zone that changes often never pays for one. Its changes of
// offset are the zone's own (LocalZone::Model), every one exact, checked
// against the C library at each change and every 15 minutes. Where the
// zone's data cannot be read, only a platform whose zones change by yearly
// rules looks for the changes with the C library's conversions, and stands
// aside where it cannot be sure: two changes within an hour of each other, a
// zone with daylight-saving time that shows no change over the year (it may
// change and back between two looks, zone_offsets.h), a leap second.
// Conversions go to the C library where there is no table, and for any
// second outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "calendar/date.h"
#include "calendar/local_zone.h"
#include "calendar/zone_model.h"

namespace brindle::lib {

class LocalTimes {
public:
    // The table covers the seconds that can show a day from first to last
    // in any zone.
    LocalTimes(const Date& first, const Date& last);

    // seconds as local time in the zone held, followed by zone: the fields
    // tm_year, tm_mon, tm_mday, tm_hour, tm_min and tm_sec as LocalFromSeconds
    // gives them; the others as it gives them where the C library converts,
    // else 0.
    std::tm Convert(std::int64_t seconds, LocalZone& zone);
    // The same in a zone the caller keys itself (a key that changes with the
    // zone); the zone's data are read as the C library holds them when the
    // table is made.
    std::tm Convert(std::int64_t seconds, std::uint64_t zone);

    // Whether the conversions in the zone of the last one come from the table.
    bool FromTableNow() const { return made_ && stretches_ > 0; }

private:
    std::tm Convert(std::int64_t seconds, std::uint64_t zone, LocalZone* followed);
    void Make(LocalZone* followed);
    void MakeFromModel(const ZoneModel& model);
    void MakeBySearch();
    std::tm FromTable(std::int64_t seconds) const;

    // Enough for a zone's changes of offset over a year and a day or two.
    static constexpr std::size_t MostStretches = 32;

    std::int64_t from_;
    std::int64_t to_;
    std::uint64_t zone_ = 0;
    bool zoneSeen_ = false;
    std::int64_t conversions_ = 0; // in zone_ since it was seen
    bool made_ = false;            // the table holds zone_'s offsets
    std::size_t stretches_ = 0;
    std::int64_t start_[MostStretches] = {}; // the first second of each stretch
    std::int64_t offset_[MostStretches] = {};
};

// The conversions of every drawn second.
extern LocalTimes DrawnLocalTimes;

} // namespace brindle::lib
