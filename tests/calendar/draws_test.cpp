// The calendar draws cannot be seeded, so these checks use samples large
// enough that a correct draw misses their bounds with negligible probability.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "calendar/date.h"
#include "calendar/dates.h"
#include "calendar/time.h"
#include "zone_scope.h"

namespace brindle::lib {
namespace {

using testing::ZoneScope;

// Sets how tight the bounds below can be. An hour is expected about 4167 times with a standard
// deviation near 63, so the 10 percent allowed, about 417, is more than six deviations.
constexpr int Draws = 100000;

// The parameter is a zone name. A skip in SetUp keeps the test body from running, so a system
// without that zone's file does not fail.
class DrawsIn : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + GetParam())) {
            GTEST_SKIP() << "no zone data for " << GetParam();
        }
    }
};

TEST_P(DrawsIn, EveryHourOfTheDayComesOutInProportion) {
    ZoneScope zone(GetParam());
    std::array<int, 24> hours{};
    for (int k = 0; k < Draws; ++k) {
        const Time time = Time::RandomTime();
        // Building the time again from its parts puts them through the constructor's checks,
        // before the hour is used as an index that the array does not check.
        ASSERT_NO_THROW(Time(time.GetHour(), time.GetMin(), time.GetSec()));
        ++hours[static_cast<std::size_t>(time.GetHour())];
    }
    const double expected = Draws / 24.0;
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_NEAR(hours[static_cast<std::size_t>(hour)], expected, expected * 0.1) << "hour " << hour;
    }
}

TEST_P(DrawsIn, EveryDateOf2019ComesOutInProportionAndNoOther) {
    ZoneScope zone(GetParam());
    static const int daysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Indexed by the month number itself, 1 to 12; element 0 stays unused.
    std::array<int, 13> months{};
    int firstDay = 0, lastDay = 0;
    for (int k = 0; k < Draws; ++k) {
        const Date date = Date::RandomDate(FirstDate, LastDate);
        ASSERT_EQ(date.GetYear(), 2019);
        ASSERT_NO_THROW(Date(date.GetDay(), date.GetMonth(), date.GetYear()));
        ++months[static_cast<std::size_t>(date.GetMonth())];
        // The comparison adds 1 or 0. Counting both ends separately shows a bound that is left
        // out, which the monthly totals would hardly reveal.
        firstDay += date == FirstDate;
        lastDay += date == LastDate;
    }
    for (int month = 1; month <= 12; ++month) {
        // Months are weighted by their length: January is expected 100000 * 31 / 365, about 8493
        // times, February about 7671.
        const double expected = Draws * daysIn[month - 1] / 365.0;
        EXPECT_NEAR(months[static_cast<std::size_t>(month)], expected, expected * 0.07) << "month " << month;
    }
    // Each about Draws / 365 = 274 times.
    EXPECT_GT(firstDay, 150);
    EXPECT_GT(lastDay, 150);
}

INSTANTIATE_TEST_SUITE_P(Zones, DrawsIn,
                         ::testing::Values("UTC", "America/New_York", "Australia/Sydney", "Asia/Kolkata",
                                           "Australia/Lord_Howe"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // "America/New_York" becomes "America_New_York". The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace brindle::lib
