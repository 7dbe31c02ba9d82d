// A calendar date: validated day, month and year of the Gregorian calendar,
// with the English names of its month.
#pragma once

#include <cstdint>
#include <ostream>

namespace brindle::lib {

class CalendarDraws;

// What RandomDate fails with where no second of the local zone shows a day
// between its bounds (the library's are those of 2019).
inline constexpr char NoDateInZone[] = "No date of 2019 in the local time zone";

class Date {
public:
    // Runs SetYear, SetMonth and SetDay in that order, so the day is judged
    // against the new month and year; the first bad value decides the exception.
    Date(std::int32_t day, std::int32_t month, std::int32_t year);
    // Fills this Date's own month tables, then copies the three numbers.
    Date(const Date& other);
    // A Date is a value and so can be assigned, though the library only
    // copies its bounds; the month tables are alike in every Date.
    Date& operator=(const Date& other) = default;
    // Virtual, so that a class derived from this value class is destroyed
    // whole through a Date* as well; Date itself owns nothing.
    virtual ~Date() = default;

    // The local date today, taken as the clock gives it. The library draws
    // its dates and never calls this; a date value offers it all the same.
    static Date Today();

    // A date between first and last, both included, each date weighted by
    // the length of its local day; equal bounds give that date without a
    // draw. The engine is the next one of draws, or for the first form one
    // of its own. Fails with std::range_error (NoDateInZone) where the local
    // zone shows none of those days.
    static Date RandomDate(const Date& first, const Date& last);
    static Date RandomDate(const Date& first, const Date& last, CalendarDraws& draws);

    // Each rejects a bad value with std::out_of_range ("Wrong year",
    // "Wrong month", "Wrong day") and keeps the former value. SetDay judges
    // the day against the current month and year.
    Date& SetYear(std::int32_t year);
    Date& SetMonth(std::int32_t month);
    Date& SetDay(std::int32_t day);
    Date& SetDate(std::int32_t day, std::int32_t month, std::int32_t year);

    static bool IsLeapYear(std::int32_t year);

    std::int32_t GetDay() const { return Day; }
    std::int32_t GetMonth() const { return Month; }
    std::int32_t GetYear() const { return Year; }

    // The month's name and three-letter abbreviation, NUL-terminated texts
    // inside this Date, valid as long as it is.
    const char* GetMonthName() const { return MonthNames[Month - 1]; }
    const char* GetMonthAbbr() const { return MonthAbbrs[Month - 1]; }

    bool operator==(const Date& other) const;
    bool operator!=(const Date& other) const { return !(*this == other); }
    bool operator<(const Date& other) const;

private:
    Date();

    std::int32_t Day = 0;
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    // Each Date holds its own copy of the month tables, by design.
    char MonthAbbrs[12][4];
    char MonthNames[12][12];
};

// Writes dd-mm-y: day and month as two digits with a leading zero, the year
// with as many digits as it has; leaves the stream's fill character at '0'.
std::ostream& operator<<(std::ostream& out, const Date& date);

} // namespace brindle::lib
