/*
 * Checks the time of day as a value: its text, the ranges it accepts, its ordering and its reading
 * of the clock. Expected values are mostly compared as text through TextOf, so a fault in the
 * output operator can also fail the setter test. The clock test relies on the less-than operator
 * alone, which the comparison test covers separately.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>

#include "calendar/text_of.h"
#include "calendar/time.h"

namespace brindle::lib {
namespace {

using testing::TextOf;

TEST(Time, WritesTwoDigitsEach) {
    EXPECT_EQ(TextOf(Time(0, 0, 0)), "00:00:00");
    EXPECT_EQ(TextOf(Time(23, 59, 59)), "23:59:59");
    EXPECT_EQ(TextOf(Time(7, 5, 9)), "07:05:09");
    EXPECT_EQ(TextOf(Time(12, 34, 56)), "12:34:56");
}

TEST(Time, RejectsValuesOutOfRangeHourFirst) {
    // The last two rows hold several bad fields at once and fix the order of the checks: 24:60:60
    // is reported for its hour, 0:60:60 for its minutes.
    const struct {
        int hour, min, sec;
        const char* message;
    } cases[] = {
        {24, 0, 0, "Wrong hour"},     {-1, 0, 0, "Wrong hour"},     {12, 60, 0, "Wrong minutes"},
        {12, -1, 0, "Wrong minutes"}, {12, 0, 60, "Wrong seconds"}, {12, 0, -1, "Wrong seconds"},
        {24, 60, 60, "Wrong hour"},   {0, 60, 60, "Wrong minutes"},
    };
    for (const auto& c : cases) {
        try {
            Time(c.hour, c.min, c.sec);
            // This failure does not end the test, so the remaining rows still run. An exception of
            // another type is not caught here and ends the test as failed.
            ADD_FAILURE() << c.hour << ":" << c.min << ":" << c.sec << " accepted";
        } catch (const std::out_of_range& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
    }
}

TEST(Time, FailedSetterKeepsTheFormerValue) {
    Time time(1, 2, 3);
    EXPECT_THROW(time.SetMin(60), std::out_of_range);
    EXPECT_THROW(time.SetHour(-1), std::out_of_range);
    EXPECT_THROW(time.SetTime(4, 5, 61), std::out_of_range); // hour and minute are set before the second fails
    // The two refused setters left 01:02:03 as it was. SetTime is not all or nothing: 4 and 5
    // stay, and only the refused 61 leaves the former second, 3.
    EXPECT_EQ(TextOf(time), "04:05:03");
    time.SetTime(22, 0, 59);
    EXPECT_EQ(TextOf(time), "22:00:59");
}

TEST(Time, ComparesHourThenMinuteThenSecond) {
    // The earlier time has the larger minute and second, so an order that looked at those first
    // would fail here.
    EXPECT_TRUE(Time(10, 59, 59) < Time(11, 0, 0));
    EXPECT_FALSE(Time(11, 0, 0) < Time(11, 0, 0));
    EXPECT_FALSE(Time(11, 0, 1) < Time(11, 0, 0));
    EXPECT_TRUE(Time(11, 0, 0) < Time(11, 0, 1));
    EXPECT_FALSE(Time(1, 2, 3) == Time(1, 2, 4));
    EXPECT_TRUE(Time(1, 2, 3) == Time(1, 2, 3));
    Time copy = Time(5, 6, 7);
    const Time& itself = copy; // assigned through an alias, as a self-assignment reached indirectly
    copy = itself;
    EXPECT_EQ(copy, Time(5, 6, 7));
}

// Now lies between the C library's local times of the clock read just
// before and just after, where the two fall on one day.
TEST(Time, NowIsTheLocalTimeOfTheClock) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const Time now = Time::Now();
        const std::time_t after = std::time(nullptr);
        std::tm first{}, last{};
        localtime_r(&before, &first);
        localtime_r(&after, &last);
        // Across midnight the bounds would be reversed, for example 23:59:59 before and 00:00:00
        // after, so such an attempt is dropped and the clock read again.
        if (first.tm_mday != last.tm_mday) continue;
        // Both bounds are inclusive, since all three readings often fall within the same second.
        EXPECT_FALSE(now < Time(first.tm_hour, first.tm_min, first.tm_sec));
        EXPECT_FALSE(Time(last.tm_hour, last.tm_min, last.tm_sec) < now);
        return;
    }
    FAIL() << "the date changed at each of three tries";
}

} // namespace
} // namespace brindle::lib
