/*
 * Pins down how a Date is checked, changed, written, compared, copied and drawn. Dates are built
 * through the constructor or the setters, and the results are read back through the getters or as
 * text through TextOf. Rejected values must surface as std::out_of_range with an exact message.
 * The tests share no state, so they can run in any order; only the one for Today depends on the
 * clock.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>

#include "calendar/date.h"
#include "calendar/dates.h"
#include "calendar/text_of.h"

namespace brindle::lib {
namespace {

using testing::TextOf;

TEST(Date, ValidatesYearThenMonthThenDayAgainstTheNewMonth) {
    // Rows with several bad fields fix the order of the checks: 32-13-(-1) reports the year, and
    // 32-13-2019, its year now valid, reports the month. Year 0 is accepted and counts as a leap
    // year, so 29-2-0 passes; the largest 32-bit int passes as a year too.
    const struct {
        int day, month, year;
        const char* message; // null: accepted
    } cases[] = {
        {31, 4, 2019, "Wrong day"}, {30, 4, 2019, nullptr},      {31, 5, 2019, nullptr},
        {31, 6, 2019, "Wrong day"}, {31, 9, 2019, "Wrong day"},  {31, 11, 2019, "Wrong day"},
        {31, 12, 2019, nullptr},    {29, 2, 2019, "Wrong day"},  {29, 2, 1900, "Wrong day"},
        {29, 2, 2020, nullptr},     {29, 2, 2000, nullptr},      {29, 2, 0, nullptr},
        {30, 2, 2020, "Wrong day"}, {28, 2, 2019, nullptr},      {0, 1, 2019, "Wrong day"},
        {32, 1, 2019, "Wrong day"}, {1, 0, 2019, "Wrong month"}, {1, 13, 2019, "Wrong month"},
        {1, 1, -1, "Wrong year"},   {32, 13, -1, "Wrong year"},  {32, 13, 2019, "Wrong month"},
        {1, 1, 0, nullptr},         {1, 1, 2147483647, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "-" + std::to_string(c.month) + "-" + std::to_string(c.year));
        try {
            const Date date(c.day, c.month, c.year);
            // Reached only when the constructor did not throw, so a row that expects a message
            // fails here.
            EXPECT_EQ(c.message, nullptr) << "accepted";
            EXPECT_EQ(date.GetDay(), c.day);
            EXPECT_EQ(date.GetMonth(), c.month);
            EXPECT_EQ(date.GetYear(), c.year);
        } catch (const std::out_of_range& failure) {
            // A null message means the row should have been accepted; the assertion then ends the
            // whole test, leaving later rows unchecked.
            ASSERT_NE(c.message, nullptr) << failure.what();
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

TEST(Date, FailedSetterKeepsTheFormerValueAndOnlySetDayJudgesTheDay) {
    Date date(31, 1, 2019);
    EXPECT_THROW(date.SetMonth(13), std::out_of_range);
    EXPECT_THROW(date.SetYear(-5), std::out_of_range);
    EXPECT_EQ(TextOf(date), "31-01-2019");
    date.SetMonth(2); // the day is not judged again here
    EXPECT_EQ(date.GetDay(), 31);
    // Judged against February 2019, which has 28 days, so 29 is refused and the impossible 31
    // stays.
    EXPECT_THROW(date.SetDay(29), std::out_of_range);
    EXPECT_EQ(date.GetDay(), 31);
    // Passes only if the day is judged against the new year: 2020 has a 29 February, the former
    // 2019 does not.
    date.SetDate(29, 2, 2020);
    EXPECT_EQ(TextOf(date), "29-02-2020");
}

TEST(Date, WritesDayAndMonthAsTwoDigitsAndTheYearAsItIs) {
    EXPECT_EQ(TextOf(Date(5, 3, 2019)), "05-03-2019");
    EXPECT_EQ(TextOf(Date(1, 1, 5)), "01-01-5");
    EXPECT_EQ(TextOf(Date(31, 12, 12345)), "31-12-12345");
    EXPECT_EQ(TextOf(Date(1, 10, 0)), "01-10-0");
}

TEST(Date, NamesItsMonth) {
    const struct {
        int month;
        const char* abbr;
        const char* name;
    } cases[] = {{1, "Jan", "January"}, {5, "May", "May"}, {9, "Sep", "September"}, {12, "Dec", "December"}};
    for (const auto& c : cases) {
        const Date date(1, c.month, 2019);
        EXPECT_STREQ(date.GetMonthAbbr(), c.abbr);
        EXPECT_STREQ(date.GetMonthName(), c.name);
    }
}

TEST(Date, LeapYears) {
    EXPECT_TRUE(Date::IsLeapYear(2020));
    EXPECT_TRUE(Date::IsLeapYear(2000));
    EXPECT_TRUE(Date::IsLeapYear(0));
    EXPECT_FALSE(Date::IsLeapYear(2019));
    EXPECT_FALSE(Date::IsLeapYear(1900));
    EXPECT_FALSE(Date::IsLeapYear(2100));
}

TEST(Date, ComparesYearThenMonthThenDay) {
    EXPECT_TRUE(Date(31, 12, 2018) < Date(1, 1, 2019));
    // The larger day must not win: February comes after January although 1 is less than 31.
    EXPECT_FALSE(Date(1, 2, 2019) < Date(31, 1, 2019));
    EXPECT_TRUE(Date(31, 1, 2019) < Date(1, 2, 2019));
    EXPECT_FALSE(Date(5, 5, 2019) < Date(5, 5, 2019));
    EXPECT_TRUE(Date(5, 5, 2019) == Date(5, 5, 2019));
    EXPECT_FALSE(Date(5, 5, 2019) == Date(5, 5, 2018));
}

TEST(Date, AssignmentCopiesTheNumbersAndKeepsItsOwnMonthTexts) {
    Date date(5, 3, 2019);
    const Date other(30, 9, 2020);
    date = other;
    EXPECT_EQ(date, other);
    EXPECT_STREQ(date.GetMonthName(), "September");
    // Compares pointers, not characters: equal names must still sit at different addresses.
    EXPECT_NE(date.GetMonthName(), other.GetMonthName());
    const Date& same = date;
    // Self-assignment through the reference must leave 30-09-2020 intact.
    date = same;
    EXPECT_EQ(date, other);
}

// Today against the C library's date of the clock read just before and just
// after, where the two agree (they may not across midnight).
TEST(Date, TodayIsTheLocalDateOfTheClock) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const Date today = Date::Today();
        const std::time_t after = std::time(nullptr);
        std::tm first{}, last{};
        localtime_r(&before, &first);
        localtime_r(&after, &last);
        // Differing days mean midnight passed between the two readings, so Today could match
        // either; try again.
        if (first.tm_mday != last.tm_mday) continue;
        // std::tm counts months from 0 and years from 1900, so 2019 is held as 119.
        EXPECT_EQ(today, Date(first.tm_mday, first.tm_mon + 1, first.tm_year + 1900));
        return;
    }
    FAIL() << "the date changed at each of three tries";
}

TEST(Date, DrawBetweenEqualDatesGivesThatDate) {
    // A range of one day leaves the random draw a single possible result.
    EXPECT_EQ(Date::RandomDate(Date(29, 2, 2000), Date(29, 2, 2000)), Date(29, 2, 2000));
    EXPECT_EQ(FirstDate, Date(1, 1, 2019));
    EXPECT_EQ(LastDate, Date(31, 12, 2019));
}

} // namespace
} // namespace brindle::lib
