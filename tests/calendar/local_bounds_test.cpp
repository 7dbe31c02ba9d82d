#include "calendar/local_bounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/date.h"
#include "calendar/local_clock.h"
#include "zone_scope.h"

namespace brindle {
namespace {

using testing::ZoneScope;

std::tm WallClock(int day, int month, int hour, int isdst) {
    std::tm local{};
    local.tm_mday = day;
    local.tm_mon = month - 1;
    local.tm_year = 119;
    local.tm_hour = hour;
    local.tm_isdst = isdst;
    return local;
}

void SetZone(const std::optional<std::string>& zone) {
    if (zone)
        setenv("TZ", zone->c_str(), 1);
    else
        unsetenv("TZ");
}

// Zones far apart given as rules, so that no zone files are needed; the
// system's own zone where TZ is unset.
TEST(LocalBounds, FollowEveryChangeOfTheZoneAtOnce) {
    const struct {
        std::optional<std::string> zone;
        bool tzset;
    } steps[] = {
        {std::nullopt, true}, {"<+14>-14", false},   {"<+14>-14", false}, {"<-11>11", false},
        {"UTC0", true},       {std::nullopt, false}, {"<-11>11", true},   {std::string(200, 'X'), false},
        {"<+14>-14", false},
    };
    const std::tm spans[][2] = {{WallClock(1, 2, 0, 0), WallClock(1, 2, 23, 0)},
                                {WallClock(1, 1, 0, -1), WallClock(31, 12, 23, -1)}};
    ZoneScope restore(std::nullopt);
    LocalBounds bounds[2]; // one a span, as the library keeps them
    for (const auto& step : steps) {
        SetZone(step.zone);
        if (step.tzset) tzset();
        for (int k = 0; k < 2; ++k) {
            const auto& span = spans[k];
            SCOPED_TRACE("TZ " + step.zone.value_or("unset") + ", month " + std::to_string(span[0].tm_mon + 1));
            const auto [first, last] = bounds[k].Seconds(span[0], span[1]);
            // The conversion back follows the zone too, without a tzset of its own.
            EXPECT_EQ(LocalFromSeconds(first).tm_hour, 0);
            EXPECT_EQ(LocalFromSeconds(first).tm_mday, span[0].tm_mday);
            EXPECT_EQ(first, SecondsFromLocal(span[0]));
            EXPECT_EQ(last, SecondsFromLocal(span[1]));
        }
    }
}

TEST(LocalBounds, DateDrawsFollowAChangeOfZone) {
    const Date first(1, 1, 2019), last(2, 1, 2019);
    ZoneScope zone("<+14>-14");
    Date::RandomDate(first, last);
    // With the bounds of +14 hours kept, a day of almost every draw in -11
    // hours would fall on 30 or 31 December 2018.
    SetZone("<-11>11");
    tzset();
    for (int k = 0; k < 200; ++k) {
        const Date date = Date::RandomDate(first, last);
        ASSERT_TRUE(date == first || date == last) << date;
    }
}

} // namespace
} // namespace brindle
