#include "calendar/date.h"

#include <cstring>
#include <iomanip>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "brindle/detail/calendar_rules.hpp"
#include "brindle/item_texts.hpp"
#include "calendar/calendar_draws.h"
#include "calendar/local_bounds.h"
#include "calendar/local_clock.h"
#include "calendar/local_times.h"
#include "calendar/local_zone.h"
#include "calendar/plain_text.h"
#include "calendar/second_draw.h"

namespace brindle::lib {
namespace {

// std::tm counts months from 0 and years from 1900, so 1 January 2019 becomes tm_mon 0 and tm_year
// 119.
std::tm LocalMidnight(const Date& date) {
    std::tm local{};
    local.tm_mday = date.GetDay();
    local.tm_mon = date.GetMonth() - 1;
    local.tm_year = date.GetYear() - 1900;
    local.tm_isdst = -1; // wall-clock time: let the conversion decide on daylight saving
    return local;
}

} // namespace

// Leaves day, month and year at 0, which no month name can be looked up for, so each caller fills
// them in at once. The assertion keeps the copies below within both tables.
Date::Date() {
    static_assert(sizeof MonthAbbrs == sizeof MonthAbbreviations && sizeof MonthNames == sizeof MonthNamesInFull);
    std::memcpy(MonthAbbrs, MonthAbbreviations, sizeof MonthAbbrs);
    std::memcpy(MonthNames, MonthNamesInFull, sizeof MonthNames);
}

Date::Date(std::int32_t day, std::int32_t month, std::int32_t year) : Date() { SetDate(day, month, year); }

Date::Date(const Date& other) : Date() {
    Day = other.Day;
    Year = other.Year;
    Month = other.Month;
}

Date Date::Today() {
    const std::tm local = LocalFromSeconds(CurrentSeconds());
    Date today;
    today.Day = local.tm_mday;
    today.Month = local.tm_mon + 1;
    today.Year = local.tm_year + 1900;
    return today;
}

Date Date::RandomDate(const Date& first, const Date& last) {
    CalendarDraws draws(1);
    return RandomDate(first, last, draws);
}

Date Date::RandomDate(const Date& first, const Date& last, CalendarDraws& draws) {
    if (first == last) return first;
    // From the first second of the first date to the last second of the last
    // one that exist in the zone, so that every date in between weighs its
    // real length and none outside can come out.
    // The times are made only when their seconds are not kept.
    const auto wholeDays = [&first, &last] {
        std::tm upper = LocalMidnight(last);
        upper.tm_hour = 23;
        upper.tm_min = 59;
        upper.tm_sec = 59;
        return std::pair(LocalMidnight(first), upper);
    };
    const LocalBounds::Days days{first.Day, first.Month, first.Year, last.Day, last.Month, last.Year};
    LocalZone& zone = draws.Zone();
    auto [from, to] = DateDrawBounds.Between(days, zone, wholeDays);
    if (to < from) std::swap(from, to);

    SecondDraw draw(draws);
    for (int attempt = 0; attempt <= MostRedraws; ++attempt) {
        const std::tm local = DrawnLocalTimes.Convert(draw.Between(from, to), zone);
        const std::int32_t day = local.tm_mday, month = local.tm_mon + 1, year = local.tm_year + 1900;
        const auto drawn = std::tie(year, month, day);
        if (drawn >= std::tie(first.Year, first.Month, first.Day) && drawn <= std::tie(last.Year, last.Month, last.Day))
            return Date(day, month, year);
        // A day outside the bounds: the C library holds another zone than
        // the one they were found in (the program had it load a zone behind
        // the library's back), or the zone's offsets could not be read and
        // were missed. Found again once, then drawn again: every day between
        // the bounds keeps its chance.
        if (zone.Refollow()) {
            std::tie(from, to) = DateDrawBounds.Between(days, zone, wholeDays);
            if (to < from) std::swap(from, to);
        }
    }
    throw std::range_error(NoDateInZone);
}

Date& Date::SetYear(std::int32_t year) {
    if (year < 0) throw std::out_of_range("Wrong year");
    Year = year;
    return *this;
}

Date& Date::SetMonth(std::int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("Wrong month");
    Month = month;
    return *this;
}

Date& Date::SetDay(std::int32_t day) {
    // With Month 2, day 29 passes for 2020 and throws for 2019. The throw comes before the
    // assignment, so Day stays as it was.
    if (day < 1 || day > detail::DaysInMonth(Month, Year)) throw std::out_of_range("Wrong day");
    Day = day;
    return *this;
}

Date& Date::SetDate(std::int32_t day, std::int32_t month, std::int32_t year) {
    return SetYear(year).SetMonth(month).SetDay(day);
}

bool Date::IsLeapYear(std::int32_t year) { return detail::IsLeapYear(year); }

bool Date::operator==(const Date& other) const {
    return Day == other.Day && Month == other.Month && Year == other.Year;
}

bool Date::operator<(const Date& other) const {
    // Compares the year first, then month, then day: 31-12-2018 comes before 01-01-2019.
    return std::tie(Year, Month, Day) < std::tie(other.Year, other.Month, other.Day);
}

PlainText PlainTextOf(const Date& date) {
    PlainText text;
    text.Number(date.GetDay()).Character('-').Number(date.GetMonth()).Character('-').Number(date.GetYear(), false);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Date& date) {
    if (WritesPlainDigits(out)) return WritePlainText(out, PlainTextOf(date));
    // setw holds for one output only, so it is repeated for the month: 5 March 2019 gives
    // 05-03-2019.
    return out << std::setfill('0') << std::setw(2) << date.GetDay() << '-' << std::setfill('0') << std::setw(2)
               << date.GetMonth() << '-' << date.GetYear();
}

} // namespace brindle::lib
