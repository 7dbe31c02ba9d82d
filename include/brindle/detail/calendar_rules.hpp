// The Gregorian calendar's rules for the length of a month, shared by the
// library's dates and brindle/check.hpp.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CALENDAR_RULES_HPP)
#define BRINDLE_DETAIL_CALENDAR_RULES_HPP

#include <cstdint>

namespace brindle::detail {

constexpr bool IsLeapYear(std::int32_t year) noexcept { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The days of month 1 to 12 of year; 0 for any other month.
constexpr int DaysInMonth(std::int32_t month, std::int32_t year) noexcept {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

} // namespace brindle::detail

#endif
