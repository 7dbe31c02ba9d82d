// Every calendar draw takes its bounds and the conversion of its drawn
// second in the zone in effect for its call, however the program changes
// TZ between calls: against a faithful draw for the same seed, which
// converts its bounds and its second afresh with mktime and localtime.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "brindle.h"
#include "brindle/release.hpp"
#include "calendar/calendar_draws.h"
#include "core/process_state.h"
#include "support/calendar_fields.h"
#include "support/counted_seeds.h"
#include "support/fresh_process.h"

namespace brindle::testing {
namespace {

// What a build without any cache draws for seed in the current zone.
CalendarFields FaithfulDraw(int itemType, std::uint32_t seed) {
    std::tm first{};
    first.tm_year = 119;
    first.tm_mday = 1;
    std::tm last = first;
    if (CarriesTime(itemType)) {
        first.tm_mon = last.tm_mon = 1;
        first.tm_isdst = last.tm_isdst = 0;
    } else {
        last.tm_mday = 31;
        last.tm_mon = 11;
        first.tm_isdst = last.tm_isdst = -1;
    }
    last.tm_hour = 23;
    last.tm_min = 59;
    last.tm_sec = 59;
    std::time_t from = std::mktime(&first);
    std::time_t to = std::mktime(&last);
    if (to < from) std::swap(from, to);
    std::mt19937 engine(seed);
    std::uniform_int_distribution<std::int32_t> seconds(static_cast<std::int32_t>(from), static_cast<std::int32_t>(to));
    const std::time_t drawn = seconds(engine);
    const std::tm local = *std::localtime(&drawn);
    if (CarriesTime(itemType)) return {local.tm_hour, local.tm_min, local.tm_sec};
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// Far apart, with and without daylight-saving time, across the date line;
// zone files and rules. A zone whose file is missing is taken as UTC by the
// C library, by both draws alike.
const std::optional<std::string> Zones[] = {
    std::nullopt,         "Asia/Tokyo",    "America/Los_Angeles",        "Pacific/Pago_Pago",
    "Pacific/Kiritimati", "Europe/Berlin", "Australia/Lord_Howe",        "America/St_Johns",
    "<+14>-14",           "<-11>11",       "CET-1CEST,M3.5.0,M10.5.0/3", "AEST-10AEDT,M10.1.0,M4.1.0/3",
};
constexpr std::size_t ZoneCount = sizeof Zones / sizeof Zones[0];

void SetZone(const std::optional<std::string>& zone) {
    if (zone)
        setenv("TZ", zone->c_str(), 1);
    else
        unsetenv("TZ");
}

// A conversion of the program's own in another zone, which leaves the C
// library holding that zone; TZ is then put back without tzset.
void ConvertInAnotherZone(const std::optional<std::string>& other, const std::optional<std::string>& back) {
    SetZone(other);
    const std::time_t now = std::time(nullptr);
    std::localtime(&now);
    SetZone(back);
}

class ZoneChanges : public ::testing::TestWithParam<bool> {};

TEST_P(ZoneChanges, EveryDrawIsTheFaithfulOneInTheZoneOfItsCall) {
    const bool callTzset = GetParam();
    // The first change comes before the process's first call of the library.
    InFreshProcess(std::nullopt, [callTzset] {
        std::mt19937 choose(2019);
        CountedSeeds seeds;
        char id[] = "Zone Test";
        int mismatches = 0;
        for (int step = 0; step < 1500 && mismatches < 10; ++step) {
            const auto& zone = Zones[choose() % ZoneCount];
            SetZone(zone);
            if (callTzset) tzset();
            if (choose() % 4 == 0) ConvertInAnotherZone(Zones[choose() % ZoneCount], zone);
            const int type = 1 + step % 10;
            lib::CalendarDraws draws(1, seeds);
            void* item = lib::TheGenerator.CreateItem(type, id, draws);
            const CalendarFields drawn = CalendarOf(type, item);
            ReleaseItem(type, item);
            const CalendarFields faithful = FaithfulDraw(type, seeds.last);
            if (!CarriesTime(type)) {
                EXPECT_EQ(drawn.third, 2019) << "step " << step;
            }
            if (drawn == faithful) continue;
            ++mismatches;
            ADD_FAILURE() << "step " << step << ", TZ " << zone.value_or("unset") << ", type " << type << ": drew "
                          << drawn << ", the faithful draw " << faithful;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTzset, ZoneChanges, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "tzset" : "noTzset"; });

// The programs of the fault as it was found, through the exported calls: a
// date item in one zone, a time item in another, and dates in the first
// again, without tzset.
TEST(ZoneChanges, DatesStayIn2019WhenTwoZonesAlternate) {
    const std::pair<std::optional<std::string>, std::optional<std::string>> pairs[] = {
        {"Asia/Tokyo", "America/Los_Angeles"},
        {"Pacific/Pago_Pago", "Pacific/Kiritimati"},
        {"Europe/Berlin", std::nullopt},
        {"<+14>-14", "<-11>11"},
    };
    InFreshProcess("Navy Blue\n", [&pairs] {
        for (const auto& [first, second] : pairs) {
            SCOPED_TRACE("TZ " + first.value_or("unset") + " and " + second.value_or("unset"));
            SetZone(first);
            ReleaseItem(4, GetItem(4, nullptr));
            SetZone(second);
            ReleaseItem(1, GetItem(1, nullptr));
            SetZone(first);
            for (int k = 0; k < 2000; ++k) {
                const int type = 4 + k % 7;
                void* item = GetItem(type, nullptr);
                ASSERT_NE(item, nullptr);
                const CalendarFields date = CalendarOf(type, item);
                ReleaseItem(type, item);
                ASSERT_EQ(date.third, 2019) << "draw " << k << ": " << date;
            }
        }
    });
}

} // namespace
} // namespace brindle::testing
