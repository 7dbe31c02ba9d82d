/*
 * Makes, checks, compares and prints times of day. A random time is drawn as a second of one fixed
 * day and converted to local time, so the zone decides which seconds belong to that day. Values
 * from a caller or a draw pass through the range-checking setters, while the current time is
 * stored directly.
 */
#include "calendar/time.h"

#include <algorithm>
#include <iomanip>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "calendar/calendar_draws.h"
#include "calendar/local_bounds.h"
#include "calendar/local_clock.h"
#include "calendar/local_times.h"
#include "calendar/plain_text.h"
#include "calendar/second_draw.h"

namespace brindle::lib {

Time::Time(std::int32_t hour, std::int32_t min, std::int32_t sec) { SetTime(hour, min, sec); }

Time Time::Now() {
    const std::tm local = LocalFromSeconds(CurrentSeconds());
    Time now;
    // Stored without the setters, so a leap second's 60 is kept instead of throwing.
    now.Hour = local.tm_hour;
    now.Min = local.tm_min;
    now.Sec = local.tm_sec;
    return now;
}

Time Time::RandomTime() {
    CalendarDraws draws(1);
    return RandomTime(draws);
}

Time Time::RandomTime(CalendarDraws& draws) {
    // 1 February 2019, from its first to its last second, taken as standard time.
    std::tm first{};
    // tm_mon counts from 0 and tm_year from 1900, so 1 and 119 mean February 2019.
    first.tm_mday = 1;
    first.tm_mon = 1;
    first.tm_year = 119;
    first.tm_isdst = 0;
    std::tm last = first;
    last.tm_hour = 23;
    last.tm_min = 59;
    last.tm_sec = 59;

    LocalZone& zone = draws.Zone();
    auto [from, to] = TimeDrawBounds.Between(first, last, zone);
    if (to < from) std::swap(from, to); // a zone whose clocks skip that whole day
    SecondDraw draw(draws);
    std::tm local = DrawnLocalTimes.Convert(draw.Between(from, to), zone);
    // A leap second (second 60) is no time of day: drawn again, so that every
    // time of day keeps its chance. Only where nothing else can be drawn is
    // it taken as the second before.
    for (int redraw = 0; local.tm_sec > 59 && from < to && redraw < MostRedraws; ++redraw) {
        local = DrawnLocalTimes.Convert(draw.Between(from, to), zone);
    }
    // The constructor would throw on 60, hence the cap at 59.
    return Time(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
}

Time& Time::SetHour(std::int32_t hour) {
    if (hour < 0 || hour > 23) throw std::out_of_range("Wrong hour");
    Hour = hour;
    return *this;
}

Time& Time::SetMin(std::int32_t min) {
    if (min < 0 || min > 59) throw std::out_of_range("Wrong minutes");
    Min = min;
    return *this;
}

Time& Time::SetSec(std::int32_t sec) {
    if (sec < 0 || sec > 59) throw std::out_of_range("Wrong seconds");
    Sec = sec;
    return *this;
}

Time& Time::SetTime(std::int32_t hour, std::int32_t min, std::int32_t sec) {
    // Each setter stores before the next one checks: SetTime(5, 70, 0) throws for the minutes with
    // the hour already 5.
    return SetHour(hour).SetMin(min).SetSec(sec);
}

bool Time::operator==(const Time& other) const { return Hour == other.Hour && Min == other.Min && Sec == other.Sec; }

bool Time::operator<(const Time& other) const {
    // Compares the hour first, then minute, then second: 9:59:59 comes before 10:00:00.
    return std::tie(Hour, Min, Sec) < std::tie(other.Hour, other.Min, other.Sec);
}

PlainText PlainTextOf(const Time& time) {
    PlainText text;
    text.Number(time.GetHour()).Character(':').Number(time.GetMin()).Character(':').Number(time.GetSec());
    return text;
}

std::ostream& operator<<(std::ostream& out, const Time& time) {
    if (WritesPlainDigits(out)) return WritePlainText(out, PlainTextOf(time));
    // The width applies to one output only, so it is set again for each field.
    return out << std::setfill('0') << std::setw(2) << time.GetHour() << ':' << std::setfill('0') << std::setw(2)
               << time.GetMin() << ':' << std::setfill('0') << std::setw(2) << time.GetSec();
}

} // namespace brindle::lib
