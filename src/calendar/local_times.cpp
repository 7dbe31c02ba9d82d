#include "calendar/local_times.h"

#include <algorithm>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"
#include "calendar/zone_offsets.h"

namespace brindle::lib {
namespace {

using namespace zone_offsets;

// Changes of offset closer together than this make the table unsure.
constexpr std::int64_t CloseChanges = 4 * Look;

// Day, month and year of a count of days since 1 January 1970.
void CivilFromDays(std::int64_t days, std::tm& local) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    local.tm_mday = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    local.tm_mon = static_cast<int>(month - 1);
    local.tm_year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0) - 1900);
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

} // namespace

LocalTimes::LocalTimes(const Date& first, const Date& last)
    : from_(DaysFromCivil(first.GetYear(), first.GetMonth(), first.GetDay()) * SecondsPerDay - Reach),
      to_(DaysFromCivil(last.GetYear(), last.GetMonth(), last.GetDay()) * SecondsPerDay + SecondsPerDay - 1 + Reach) {}

std::tm LocalTimes::Convert(std::int64_t seconds, std::uint64_t zone) {
    if (!zoneSeen_ || zone != zone_) {
        zoneSeen_ = true;
        zone_ = zone;
        conversions_ = 0;
        made_ = false;
    }
    // Making the table costs about one conversion a look.
    if (!made_ && ++conversions_ == (to_ - from_) / Look) Make();
    if (made_ && stretches_ > 0 && seconds >= from_ && seconds <= to_) return FromTable(seconds);
    return LocalFromSeconds(seconds);
}

void LocalTimes::Make() {
    made_ = true;
    stretches_ = 0;
    bool sure = true;
    const auto offsetAt = [&sure](std::int64_t t) {
        const std::tm local = LocalFromSeconds(t);
        if (local.tm_sec > 59) sure = false; // a leap second
        return WallSeconds(local) - t;
    };
    ForEachStretch(
        from_, to_,
        [&](std::int64_t a, std::int64_t, std::int64_t offset) {
            // The first stretch starts with the table, every later one at a change.
            if (stretches_ == MostStretches || (stretches_ > 1 && a - start_[stretches_ - 1] < CloseChanges)) {
                sure = false;
                return;
            }
            start_[stretches_] = a;
            offset_[stretches_] = offset;
            ++stretches_;
        },
        offsetAt);
    // A zone with daylight-saving time that shows no change of offset over
    // the year may change and change back between two looks.
    if (LoadedZone().daylight != 0 && stretches_ < 3) sure = false;
    if (!sure) stretches_ = 0;
}

std::tm LocalTimes::FromTable(std::int64_t seconds) const {
    const std::int64_t* const after = std::upper_bound(start_, start_ + stretches_, seconds);
    const std::int64_t wall = seconds + offset_[after - start_ - 1];
    const std::int64_t days = FloorDivide(wall, SecondsPerDay);
    const auto inDay = static_cast<int>(wall - days * SecondsPerDay);
    std::tm local{};
    CivilFromDays(days, local);
    local.tm_hour = inDay / 3600;
    local.tm_min = inDay / 60 % 60;
    local.tm_sec = inDay % 60;
    return local;
}

} // namespace brindle::lib
