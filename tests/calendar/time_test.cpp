#include <gtest/gtest.h>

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
    EXPECT_EQ(TextOf(time), "04:05:03");
    time.SetTime(22, 0, 59);
    EXPECT_EQ(TextOf(time), "22:00:59");
}

TEST(Time, ComparesHourThenMinuteThenSecond) {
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

} // namespace
} // namespace brindle::lib
