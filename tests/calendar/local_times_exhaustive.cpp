// Every second the calendar draws can produce, converted through the table
// of the zone's offsets and by the C library, in zones of every kind: the
// same fields, or the table stands aside. A binary of its own: it converts
// some 32 million seconds a zone, too many to run under valgrind. Built with
// BRINDLE_SECOND_STRIDE=N (61 in every build of the test command but one),
// it converts every N-th second, and every second of each stretch between
// two of them over which the C library's offset changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "calendar/dates.h"
#include "calendar/local_clock.h"
#include "calendar/local_times.h"
#include "calendar/local_zone.h"
#include "calendar/zone_offsets.h"
#include "support/compiled_zones.h"
#include "zone_scope.h"

namespace brindle::lib {
namespace {

using testing::CompiledZones;
using testing::ZoneScope;

struct ZoneCase {
    const char* zone;
    bool tabled; // whether the table is sure of it
};

void PrintTo(const ZoneCase& c, std::ostream* out) { *out << "TZ \"" << c.zone << '"'; }

#ifndef BRINDLE_SECOND_STRIDE
#define BRINDLE_SECOND_STRIDE 1
#endif
constexpr std::int64_t Stride = BRINDLE_SECOND_STRIDE;

bool SameFields(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The table against the C library in the zone TZ names.
void ExpectEverySecondAsTheCLibrary(const std::string& tz, bool tabled) {
    ZoneScope scope(tz);
    LocalZone zone;
    zone.Follow();
    LocalTimes times(FirstDate, LastDate);
    int mismatches = 0;
    // Compares second t; gives the C library's offset there.
    const auto compare = [&](std::int64_t t) {
        const std::tm table = times.Convert(t, zone);
        const std::tm c_library = LocalFromSeconds(t);
        if (!SameFields(table, c_library) && ++mismatches <= 5) {
            ADD_FAILURE() << "second " << t << ": " << table.tm_year + 1900 << '-' << table.tm_mon + 1 << '-'
                          << table.tm_mday << ' ' << table.tm_hour << ':' << table.tm_min << ':' << table.tm_sec
                          << ", the C library " << c_library.tm_year + 1900 << '-' << c_library.tm_mon + 1 << '-'
                          << c_library.tm_mday << ' ' << c_library.tm_hour << ':' << c_library.tm_min << ':'
                          << c_library.tm_sec;
        }
        return Stride == 1 ? 0 : zone_offsets::WallSeconds(c_library) - t;
    };
    // The seconds of the table and a day beyond it either way.
    const std::int64_t from = 1546300800 - 2 * 86400, to = 1577836800 + 2 * 86400;
    std::int64_t offset = compare(from);
    for (std::int64_t previous = from, t = from + Stride; previous < to && mismatches < 5;
         previous = t, t = std::min(t + Stride, to)) {
        const std::int64_t next = compare(t);
        if (next != offset) {
            for (std::int64_t between = previous + 1; between < t; ++between) compare(between);
        }
        offset = next;
    }
    EXPECT_EQ(times.FromTableNow(), tabled);
}

class EverySecond : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(EverySecond, TableGivesWhatTheCLibraryGives) {
    ExpectEverySecondAsTheCLibrary(GetParam().zone, GetParam().tabled);
}

// Zone files with daylight-saving time of an hour, of half an hour (Lord
// Howe), at a quarter-hour offset (Chatham), negative (Dublin's winter time,
// Casablanca's Ramadan) and with leap seconds counted (right/); rules of
// their own, changes close together or between two looks among them.
const ZoneCase Zones[] = {
    {"Europe/Berlin", true},
    {"Australia/Lord_Howe", true},
    {"Pacific/Chatham", true},
    {"Africa/Casablanca", true},
    {"Europe/Dublin", true},
    {"right/Europe/Berlin", true},
    {"America/St_Johns", true},
    {"Asia/Kolkata", true},
    {"CET-1CEST,M3.5.0,M10.5.0/3", true},
    {"XST-1XDT-3,J365/22,J1/5", true},
    {"", true},
    {"AST-1ADT,J100/1,J100/2:30", true}, // half an hour of daylight-saving time
    {"BST-1BDT,J200/1,J200/1:10", true}, // ten minutes of it, between two looks
};

INSTANTIATE_TEST_SUITE_P(Zones, EverySecond, ::testing::ValuesIn(Zones), [](const auto& info) {
    std::string name = info.param.zone[0] == '\0' ? "empty" : info.param.zone;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// Zones compiled by zic: seven minutes an hour ahead at midday, between two
// looks of a quarter of an hour; 30 hours ahead.
class EverySecondOfACompiledZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(EverySecondOfACompiledZone, TableGivesWhatTheCLibraryGives) {
    if (const auto why = CompiledZones::WhyNot()) GTEST_SKIP() << *why;
    const CompiledZones zones({"excursions.zi", "far.zi"});
    ExpectEverySecondAsTheCLibrary(zones.Path(GetParam().zone), GetParam().tabled);
}

const ZoneCase CompiledZoneCases[] = {{"R/Noon", true}, {"R/East30", true}};

INSTANTIATE_TEST_SUITE_P(Zones, EverySecondOfACompiledZone, ::testing::ValuesIn(CompiledZoneCases),
                         [](const auto& info) { return std::string(info.param.zone).substr(2); });

} // namespace
} // namespace brindle::lib
