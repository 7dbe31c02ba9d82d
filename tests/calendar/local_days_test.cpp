// The span of whole local days that date draws take their seconds from,
// from the zone's own data and by the search that stands in where they
// cannot be read: against a look at every second near the bounds, and, in
// the system's own zones, the very seconds mktime gives, so that no draw
// there changes.
#include "calendar/local_days.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/local_clock.h"
#include "calendar/local_zone.h"
#include "zone_scope.h"

namespace brindle::lib {
namespace {

using testing::ZoneScope;

std::tm Day(int day, int month, int year) {
    std::tm local{};
    local.tm_mday = day;
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    local.tm_isdst = -1;
    return local;
}

int YearAt(std::int64_t second) { return LocalFromSeconds(second).tm_year + 1900; }

// The span of 2019, second by second: one after the last second before it
// that shows an earlier year, one before the first after it that shows a
// later one. Zones are at most 26 hours from UTC.
std::pair<std::int64_t, std::int64_t> SpanOf2019SecondBySecond() {
    constexpr std::int64_t Start = 1546300800, End = 1577836799, Reach = 26 * 3600; // UTC
    std::int64_t lower = Start - Reach;
    for (std::int64_t t = Start - Reach; t <= Start + Reach; ++t) {
        if (YearAt(t) < 2019) lower = t + 1;
    }
    std::int64_t upper = End + Reach;
    for (std::int64_t t = End + Reach; t >= End - Reach; --t) {
        if (YearAt(t) > 2019) upper = t - 1;
    }
    return {lower, upper};
}

TEST(LocalDays, SpanIsThatOfEverySecondWhereClocksJumpOrFallBackAcrossTheYear) {
    const char* const zones[] = {
        "XST-1XDT-3,J365/22,J1/5",
        "YST3YDT0,J365/23,J1/12",
        "WST-13WDT-24,J365/14,J1/23",
        "ZST-3ZDT-4,J2/1,J1/0:30",
        "VST4VDT3,J365/23:30,J1/1",
        "<+14>-14",
        "<-11>11",
        "",
    };
    for (const char* zone : zones) {
        SCOPED_TRACE(std::string("TZ \"") + zone + "\"");
        ZoneScope scope(zone);
        LocalZone followed;
        followed.Follow();
        ASSERT_NE(followed.Model(), nullptr);
        const auto seen = SpanOf2019SecondBySecond();
        EXPECT_EQ(SecondsOfDays(Day(1, 1, 2019), Day(31, 12, 2019), followed), seen);
        EXPECT_EQ(SearchedSecondsOfDays(Day(1, 1, 2019), Day(31, 12, 2019)), seen);
    }
}

// Every zone file of the system; right/ zones count leap seconds.
std::vector<std::string> SystemZones() {
    namespace fs = std::filesystem;
    std::vector<std::string> zones;
    const fs::path root = "/usr/share/zoneinfo";
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != "") continue;
        const std::string name = it->path().lexically_relative(root).string();
        if (name.rfind("posix/", 0) == 0 || name.find("posixrules") != std::string::npos) continue;
        zones.push_back(name);
    }
    return zones;
}

TEST(LocalDays, SystemZonesGiveTheSecondsOfMktime) {
    const auto zones = SystemZones();
    if (zones.size() < 100) GTEST_SKIP() << "the system has no zone database";
    for (const std::string& zone : zones) {
        SCOPED_TRACE("TZ " + zone);
        ZoneScope scope(zone);
        LocalZone followed;
        followed.Follow();
        EXPECT_NE(followed.Model(), nullptr) << "the zone file is read";
        std::tm lastSecond = Day(31, 12, 2019);
        lastSecond.tm_hour = 23;
        lastSecond.tm_min = lastSecond.tm_sec = 59;
        const std::pair<std::int64_t, std::int64_t> mktime{SecondsFromLocal(Day(1, 1, 2019)),
                                                           SecondsFromLocal(lastSecond)};
        EXPECT_EQ(SecondsOfDays(Day(1, 1, 2019), lastSecond, followed), mktime);
        EXPECT_EQ(SearchedSecondsOfDays(Day(1, 1, 2019), lastSecond), mktime);
    }
}

} // namespace
} // namespace brindle::lib
