#include "calendar/local_zone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "calendar/date.h"
#include "calendar/local_bounds.h"
#include "calendar/local_clock.h"
#include "calendar/local_days.h"
#include "zone_scope.h"

namespace brindle::lib {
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

std::tm LastSecondOf(int day, int month, int isdst) {
    std::tm local = WallClock(day, month, 23, isdst);
    local.tm_min = local.tm_sec = 59;
    return local;
}

void SetZone(const std::optional<std::string>& zone) {
    if (zone)
        setenv("TZ", zone->c_str(), 1);
    else
        unsetenv("TZ");
}

// Makes the C library load zone, as a program's own conversion would, and
// puts TZ back to restore without telling the C library.
void LoadBehindTheBack(const char* zone, const std::optional<std::string>& restore) {
    setenv("TZ", zone, 1);
    tzset();
    SetZone(restore);
}

// Follow, twice within one second of the wall clock.
std::pair<std::uint64_t, std::uint64_t> FollowTwiceInOneSecond(LocalZone& zone) {
    for (;;) {
        const std::int64_t second = CurrentSeconds();
        const std::uint64_t first = zone.Follow();
        const std::uint64_t again = zone.Follow();
        if (CurrentSeconds() == second) return {first, again};
    }
}

TEST(LocalZone, KeyStaysWhileTheZoneStaysAndChangesWithIt) {
    ZoneScope restore(std::nullopt);
    LocalZone zone;

    SetZone("<+14>-14");
    const std::uint64_t plus14 = zone.Follow();
    EXPECT_EQ(zone.Follow(), plus14);
    LoadBehindTheBack("<-11>11", "<+14>-14");
    EXPECT_EQ(zone.Follow(), plus14) << "the same text names the same zone, loaded again";
    EXPECT_EQ(LocalFromSeconds(0).tm_hour, 14);

    SetZone("<-11>11");
    const std::uint64_t minus11 = zone.Follow();
    EXPECT_NE(minus11, plus14);
    SetZone("<+14>-14");
    EXPECT_NE(zone.Follow(), minus11);

    SetZone(std::nullopt);
    const auto [unset, again] = FollowTwiceInOneSecond(zone);
    EXPECT_EQ(again, unset);
    LoadBehindTheBack("<+14>-14", std::nullopt);
    EXPECT_NE(zone.Follow(), unset) << "a zone the program loaded itself is noticed";
    const int held = LocalFromSeconds(0).tm_hour;
    const std::time_t epoch = 0;
    EXPECT_EQ(held, std::localtime(&epoch)->tm_hour); // localtime loads the zone TZ names

    SetZone(std::string(200, 'X'));
    const std::uint64_t unkept = zone.Follow();
    EXPECT_NE(zone.Follow(), unkept) << "a text too long to keep is never taken for the same";
}

// Zones far apart given as rules, so that no zone files are needed; the
// system's own zone where TZ is unset.
TEST(LocalZone, BoundsAndConversionsFollowEveryChangeOfTheZone) {
    const struct {
        std::optional<std::string> zone;
        bool tzset;
    } steps[] = {
        {std::nullopt, true}, {"<+14>-14", false},   {"<+14>-14", false}, {"<-11>11", false},
        {"UTC0", true},       {std::nullopt, false}, {"<-11>11", true},   {std::string(200, 'X'), false},
        {"<+14>-14", false},
    };
    const struct {
        LocalBounds::Days days;
        std::tm first, last;
    } spans[] = {{{1, 2, 2019, 1, 2, 2019}, WallClock(1, 2, 0, 0), LastSecondOf(1, 2, 0)},
                 {{1, 1, 2019, 31, 12, 2019}, WallClock(1, 1, 0, -1), LastSecondOf(31, 12, -1)}};
    ZoneScope restore(std::nullopt);
    LocalZone zone;
    // One a span, as the library keeps them.
    LocalBounds bounds[2] = {{SecondsFromLocalTimes, true}, {SecondsOfDays, false}};
    for (const auto& step : steps) {
        SetZone(step.zone);
        if (step.tzset) tzset();
        zone.Follow();
        for (int k = 0; k < 2; ++k) {
            const auto& span = spans[k];
            SCOPED_TRACE("TZ " + step.zone.value_or("unset") + ", month " + std::to_string(span.first.tm_mon + 1));
            const auto [first, last] =
                bounds[k].Between(span.days, zone, [&span] { return std::pair(span.first, span.last); });
            // The conversion back is made in the same zone.
            EXPECT_EQ(LocalFromSeconds(first).tm_hour, 0);
            EXPECT_EQ(LocalFromSeconds(first).tm_mday, span.first.tm_mday);
            EXPECT_EQ(first, SecondsFromLocal(span.first));
            EXPECT_EQ(last, SecondsFromLocal(span.last));
        }
        zone.Settle();
    }
}

// Bounds known by their days: the times are made again only when the zone
// or the days change, and give what converting them gives.
TEST(LocalBounds, KnownDaysMakeTheirTimesOnlyWhenTheSecondsAreNotKept) {
    ZoneScope restore(std::nullopt);
    LocalZone zone;
    LocalBounds bounds(SecondsOfDays, false);
    int made = 0;
    const auto times = [&made](int lastDay) {
        return [&made, lastDay] {
            ++made;
            return std::pair(WallClock(1, 1, 0, -1), LastSecondOf(lastDay, 12, -1));
        };
    };
    const LocalBounds::Days year{1, 1, 2019, 31, 12, 2019};
    const LocalBounds::Days shorter{1, 1, 2019, 30, 12, 2019};
    SetZone("<+14>-14");
    zone.Follow();
    const LocalBounds::Seconds east = bounds.Between(year, zone, times(31));
    EXPECT_EQ(east, SecondsOfDays(WallClock(1, 1, 0, -1), LastSecondOf(31, 12, -1), zone));
    EXPECT_EQ(bounds.Between(year, zone, times(31)), east);
    EXPECT_EQ(made, 1);
    zone.Settle();

    SetZone("<-11>11");
    zone.Follow();
    const LocalBounds::Seconds west = bounds.Between(year, zone, times(31));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(west.first - east.first, 25 * 3600);
    EXPECT_EQ(bounds.Between(shorter, zone, times(30)).second, west.second - 86400);
    EXPECT_EQ(made, 3);
    zone.Settle();
}

TEST(LocalZone, DateDrawsFollowAChangeOfZone) {
    const Date first(1, 1, 2019), last(2, 1, 2019);
    ZoneScope zone("<+14>-14");
    Date::RandomDate(first, last);
    // With the bounds of +14 hours kept, a day of almost every draw in -11
    // hours would fall on 30 or 31 December 2018.
    SetZone("<-11>11");
    for (int k = 0; k < 200; ++k) {
        const Date date = Date::RandomDate(first, last);
        ASSERT_TRUE(date == first || date == last) << date;
    }
}

} // namespace
} // namespace brindle::lib
