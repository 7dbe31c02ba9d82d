#include "calendar/local_times.h"

#include <algorithm>

#include <stdexcept>

#include "calendar/civil_days.h"
#include "calendar/local_clock.h"
#include "calendar/local_zone.h"
#include "calendar/zone_offsets.h"
#include "calendar/zone_source.h"

namespace brindle::lib {
namespace {

using namespace zone_offsets;

// Changes of offset closer together than this make the table unsure.
constexpr std::int64_t CloseChanges = 4 * Look;

} // namespace

LocalTimes::LocalTimes(const Date& first, const Date& last)
    : from_(DaysFromCivil(first.GetYear(), first.GetMonth(), first.GetDay()) * SecondsPerDay - Reach),
      to_(DaysFromCivil(last.GetYear(), last.GetMonth(), last.GetDay()) * SecondsPerDay + SecondsPerDay - 1 + Reach) {}

std::tm LocalTimes::Convert(std::int64_t seconds, LocalZone& zone) { return Convert(seconds, zone.Key(), &zone); }

std::tm LocalTimes::Convert(std::int64_t seconds, std::uint64_t zone) { return Convert(seconds, zone, nullptr); }

std::tm LocalTimes::Convert(std::int64_t seconds, std::uint64_t zone, LocalZone* followed) {
    if (!zoneSeen_ || zone != zone_) {
        zoneSeen_ = true;
        zone_ = zone;
        conversions_ = 0;
        made_ = false;
    }
    // Making the table costs about one conversion a look.
    if (!made_ && ++conversions_ == (to_ - from_) / Look) Make(followed);
    if (made_ && stretches_ > 0 && seconds >= from_ && seconds <= to_) return FromTable(seconds);
    return LocalFromSeconds(seconds);
}

void LocalTimes::Make(LocalZone* followed) {
    made_ = true;
    stretches_ = 0;
    ZoneModel read;
    const ZoneModel* model = nullptr;
    if (followed != nullptr) {
        model = followed->Model();
    } else if (ReadCheckedZoneModel(ZoneSourceNow(), LocalZone::ModelFirstWall, LocalZone::ModelLastWall, read)) {
        model = &read;
    }
    if (model != nullptr && model->Covers(from_, to_)) {
        MakeFromModel(*model);
    } else if (SearchSeesEveryChange()) {
        MakeBySearch();
    }
}

void LocalTimes::MakeFromModel(const ZoneModel& model) {
    bool sure = true;
    model.ForEachStretch(from_, to_, [&](std::int64_t a, std::int64_t, std::int64_t offset) {
        if (stretches_ == MostStretches) {
            sure = false;
            return;
        }
        start_[stretches_] = a;
        offset_[stretches_] = offset;
        ++stretches_;
    });
    // The model agrees with the C library at every change; a look every
    // Look seconds besides, against a model that took a change for none.
    try {
        for (std::int64_t t = from_; sure && t <= to_; t += Look) {
            sure = OffsetAt(t) == model.OffsetAt(t);
        }
    } catch (const std::range_error&) {
        sure = false;
    }
    if (!sure) stretches_ = 0;
}

void LocalTimes::MakeBySearch() {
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
    const CivilDay day = CivilFromDays(days);
    std::tm local{};
    local.tm_mday = day.day;
    local.tm_mon = day.month - 1;
    local.tm_year = static_cast<int>(day.year - 1900);
    local.tm_hour = inDay / 3600;
    local.tm_min = inDay / 60 % 60;
    local.tm_sec = inDay % 60;
    return local;
}

} // namespace brindle::lib
