// Days of the Gregorian calendar counted from 1 January 1970, both ways.
#pragma once

#include <cstdint>

namespace brindle::lib {

inline constexpr std::int64_t SecondsPerDay = 86400;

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

struct CivilDay {
    std::int64_t year;
    int month; // 1 to 12
    int day;   // 1 to 31
};

// The day of the Gregorian calendar a count of days since 1 January 1970 falls on.
constexpr CivilDay CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), static_cast<int>(month),
            static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1)};
}
static_assert(CivilFromDays(17897).year == 2019 && CivilFromDays(-1).year == 1969 && CivilFromDays(-1).day == 31);

constexpr std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

// The UTC year second t falls in.
constexpr std::int64_t UtcYearOf(std::int64_t t) { return CivilFromDays(FloorDivide(t, SecondsPerDay)).year; }

} // namespace brindle::lib
