// Zones no zone database has, written as zic sources (tests/calendar/zones)
// and compiled when the tests run: clocks that skip the ends of a day, a leap
// second, offsets that change and change back within a quarter of an hour,
// offsets beyond a day, a zone that skips 2019, and a zone file replaced
// under a running program. Every call gives a time the zone shows and a
// date of 2019, or says there is none.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "calendar/calendar_draws.h"
#include "calendar/date.h"
#include "calendar/dates.h"
#include "calendar/local_clock.h"
#include "calendar/local_times.h"
#include "calendar/local_zone.h"
#include "calendar/time.h"
#include "calendar/zone_file.h"
#include "calendar/zone_model.h"
#include "support/calendar_fields.h"
#include "support/compiled_zones.h"
#include "support/fresh_process.h"
#include "support/replaced_files.h"
#include "zone_scope.h"

namespace brindle::testing {
namespace {

namespace fs = std::filesystem;

class GivenSeeds final : public lib::SeedReader {
public:
    explicit GivenSeeds(std::uint32_t seed) : seed_(seed) {}
    std::uint32_t Read() override {
        ++reads;
        return seed_;
    }
    int reads = 0;

private:
    std::uint32_t seed_;
};

// A file's bytes in memory, whose reads fail from the failFrom-th on.
class FailingBytes final : public lib::ByteSource {
public:
    FailingBytes(const std::string& bytes, int failFrom) : bytes_(bytes), failFrom_(failFrom) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, unsigned char* into, std::size_t size) override {
        if (reads++ >= failFrom_ || offset > bytes_.size() || size > bytes_.size() - offset) return false;
        std::memcpy(into, bytes_.data() + offset, size);
        return true;
    }
    int reads = 0;

private:
    const std::string& bytes_;
    int failFrom_;
};

int SecondOfDay(const CalendarFields& time) { return time.first * 3600 + time.second * 60 + time.third; }

// Replaces the file zone, which TZ names, by a copy of the compiled zone by,
// and has the C library load another zone, so that it reads the new file
// when it next loads the zone TZ names.
void ReplaceZoneFile(const fs::path& zone, const std::string& by) {
    ReplaceFile(zone, ContentOf(by).value());
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("TZ", zone.c_str(), 1);
}

class ZicZones : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = CompiledZones::WhyNot()) GTEST_SKIP() << *why;
    }
};

// 23:59:59 of 1 February, standard time, does not exist (mktime fails), nor
// in the second zone 00:00:00: the times lie between the first and the last
// second of that day that do.
TEST_F(ZicZones, TimesComeFromTheSecondsOfTheDayThatExist) {
    const CompiledZones zones({"gaps.zi"});
    const struct {
        const char* zone;
        int earliest, latest; // seconds of the day
    } cases[] = {{"R/Gap", 0, 23 * 3600 + 1799}, {"R/Gaps", 1800, 23 * 3600 + 1799}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const std::string zone = zones.Path(c.zone);
        InFreshProcess("Navy Blue\n", [&] {
            setenv("TZ", zone.c_str(), 1);
            int earliest = 86400, latest = -1;
            for (int k = 0; k < 3000; ++k) {
                const int type = 1 + k % 3;
                void* item = GetItem(type, nullptr);
                ASSERT_NE(item, nullptr);
                const int second = SecondOfDay(CalendarOf(type, item));
                ReleaseItem(type, item);
                earliest = std::min(earliest, second);
                latest = std::max(latest, second);
            }
            EXPECT_GE(earliest, c.earliest);
            EXPECT_LE(latest, c.latest);
            EXPECT_LT(earliest, c.earliest + 600) << "the times reach both ends";
            EXPECT_GT(latest, c.latest - 600);
        });
    }
}

// A draw that hits the leap second (11:59:60 on 1 February) draws again from
// its own engine: still one seed a draw, and a valid time.
TEST_F(ZicZones, ALeapSecondIsDrawnAgain) {
    const CompiledZones zones({"leap.zi"}, "leap-seconds");
    ZoneScope scope(zones.Path("R/Leap"));
    std::tm first{};
    first.tm_year = 119;
    first.tm_mon = 1;
    first.tm_mday = 1;
    std::tm last = first;
    last.tm_hour = 23;
    last.tm_min = last.tm_sec = 59;
    const std::time_t from = std::mktime(&first), to = std::mktime(&last);
    // Seeds whose first draw over the day's bounds is that second.
    for (const std::uint32_t seed : {58532U, 95713U}) {
        std::mt19937 engine(seed);
        std::uniform_int_distribution<std::int32_t> seconds(static_cast<std::int32_t>(from),
                                                            static_cast<std::int32_t>(to));
        const std::time_t drawn = seconds(engine);
        ASSERT_EQ(lib::LocalFromSeconds(drawn).tm_sec, 60) << "seed " << seed << " no longer hits the leap second";
        GivenSeeds seeds(seed);
        lib::CalendarDraws draws(1, seeds);
        lib::Time time = lib::Time::RandomTime(draws); // no "Wrong seconds"
        EXPECT_EQ(seeds.reads, 1);
        EXPECT_LE(time.GetSec(), 59);
    }
}

// A zone file whose header was read is the one the C library loads: a read
// that fails after it leaves the file unsure (the offsets are then looked
// for), never taken for no zone file (which would read TZ as a rule). The
// leap second's file is unsure anyway; its reads of the leap records fail.
TEST_F(ZicZones, AReadThatFailsAfterTheHeadersLeavesTheFileUnsure) {
    struct Case {
        const char* source;
        const char* leapSeconds;
        const char* zone;
        lib::ZoneFileRead whole;
    };
    const Case cases[] = {{"gaps.zi", "", "R/Gap", lib::ZoneFileRead::Modelled},
                          {"leap.zi", "leap-seconds", "R/Leap", lib::ZoneFileRead::Unsure}};
    for (const Case& c : cases) {
        const CompiledZones zones({c.source}, c.leapSeconds);
        std::ifstream file(zones.Path(c.zone), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << c.zone;
        const auto read = [&bytes](int failFrom, int* reads) {
            FailingBytes source(bytes, failFrom);
            lib::ZoneModel model;
            const lib::ZoneFileRead result =
                lib::ReadZoneFile(source, lib::LocalZone::ModelFirstWall, lib::LocalZone::ModelLastWall, model);
            if (reads != nullptr) *reads = source.reads;
            return result;
        };
        int reads = 0;
        ASSERT_EQ(read(1 << 30, &reads), c.whole) << c.zone;
        // The two headers, then the types, the rule, and the leap records or the changes.
        ASSERT_GT(reads, 3) << c.zone;
        for (int failFrom = 0; failFrom < reads; ++failFrom) {
            const lib::ZoneFileRead expected =
                failFrom < 2 ? lib::ZoneFileRead::NotZoneFile : lib::ZoneFileRead::Unsure;
            EXPECT_EQ(read(failFrom, nullptr), expected) << c.zone << ", reads failing from read " << failFrom;
        }
    }
}

// An hour ahead for seven minutes at midday on 1 February, between two looks
// of the table's search: once the table is made, every second of that
// stretch converts as the C library converts it.
TEST_F(ZicZones, TableKeepsAnExcursionShorterThanALook) {
    const CompiledZones zones({"excursions.zi"});
    ZoneScope scope(zones.Path("R/Noon"));
    lib::LocalZone zone;
    const std::uint64_t key = zone.Follow();
    lib::LocalTimes times(lib::FirstDate, lib::LastDate);
    const std::int64_t noon = 1549022400;                         // 1 February 2019, 12:00 UTC
    for (int k = 0; k < 40000; ++k) times.Convert(noon + k, key); // the table is made on the way
    int mismatches = 0;
    for (std::int64_t t = noon; t < noon + 3600; ++t) {
        const std::tm table = times.Convert(t, key);
        const std::tm library = lib::LocalFromSeconds(t);
        mismatches += table.tm_hour != library.tm_hour || table.tm_min != library.tm_min;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(times.FromTableNow());
}

// Dates from the last two and the first two days of 2019 lie on those days:
// where the clocks go an hour ahead for seven minutes at the year's end,
// where the offset is 30 hours either way, and 9,000 hours ahead.
TEST_F(ZicZones, DatesStayBetweenTheirBoundsWhateverTheOffsets) {
    const CompiledZones zones({"excursions.zi", "far.zi"});
    const lib::Date spans[][2] = {{lib::Date(30, 12, 2019), lib::LastDate}, {lib::FirstDate, lib::Date(2, 1, 2019)}};
    for (const char* name : {"R/YearEnd", "R/East30", "R/West30", "R/Ahead"}) {
        SCOPED_TRACE(name);
        ZoneScope scope(zones.Path(name));
        for (const auto& span : spans) {
            int outside = 0;
            for (int k = 0; k < 4000; ++k) {
                const lib::Date date = lib::Date::RandomDate(span[0], span[1]);
                outside += date < span[0] || span[1] < date;
            }
            EXPECT_EQ(outside, 0) << "of 4000 dates from " << span[0] << " to " << span[1];
        }
    }
}

// No second of the zone shows a day of 2019: a date item is refused with a
// message of its own, a time item still has a time.
TEST_F(ZicZones, AZoneWithout2019RefusesDates) {
    const CompiledZones zones({"gaps.zi"});
    const std::string zone = zones.Path("R/Skip");
    InFreshProcess("Navy Blue\n", [&zone] {
        setenv("TZ", zone.c_str(), 1);
        for (int type = 4; type <= 10; ++type) {
            const Outcome outcome = Capture([type] { return GetItem(type, nullptr); });
            EXPECT_EQ(outcome.result, nullptr) << "type " << type;
            EXPECT_EQ(outcome.output, "No date of 2019 in the local time zone\n") << "type " << type;
        }
        void* item = GetItem(1, nullptr);
        ASSERT_NE(item, nullptr);
        ReleaseItem(1, item);
    });
}

// TZ names a file whose content is replaced; the program has the C library
// load another zone and come back, so that it reads the new file. What was
// kept for the old content goes with it: dates of 2019, and no time of the
// hour the new zone skips on 1 February, with the table made and without.
TEST_F(ZicZones, AReplacedZoneFileIsFollowedOnceTheCLibraryReadsIt) {
    const CompiledZones zones({"replaced.zi"});
    const std::string before = zones.Path("R/Before"), after = zones.Path("R/After");
    InFreshProcess("Navy Blue\n", [&] {
        const fs::path zone = fs::current_path() / "zone";
        // How many of count items of type carry what the zone after cannot
        // show: a date outside 2019, a time in the hour it skips.
        const auto draw = [](int type, int count) {
            int wrong = 0;
            for (int k = 0; k < count; ++k) {
                void* item = GetItem(type, nullptr);
                if (item == nullptr) return -1;
                const CalendarFields fields = CalendarOf(type, item);
                ReleaseItem(type, item);
                wrong += type >= 4 ? fields.third != 2019 : fields.first == 12;
            }
            return wrong;
        };
        ReplaceZoneFile(zone, before);
        EXPECT_EQ(draw(5, 100), 0);
        ReplaceZoneFile(zone, after);
        EXPECT_EQ(draw(5, 3000), 0) << "dates outside 2019, no table";
        ReplaceZoneFile(zone, before);
        EXPECT_GT(draw(3, 40000), 0) << "times of every hour, the table made";
        ReplaceZoneFile(zone, after);
        EXPECT_EQ(draw(3, 3000), 0) << "times in the skipped hour, after the table";
        EXPECT_EQ(draw(5, 3000), 0) << "dates outside 2019, after the table";
    });
}

// The same, but the program also has the C library load the file again
// itself, and the new zone is described exactly as the old one: nothing
// tells the library at its next call, yet within a second it follows the
// replaced file.
TEST_F(ZicZones, AReplacedZoneFileIsFollowedWithinASecondWhateverTheProgramLoads) {
    const CompiledZones zones({"same-description.zi"});
    const std::string before = zones.Path("R/Ahead14"), after = zones.Path("R/Gap14");
    InFreshProcess("Navy Blue\n", [&] {
        const fs::path zone = fs::current_path() / "zone";
        const auto replace = [&zone](const std::string& by) {
            ReplaceZoneFile(zone, by);
            tzset();
        };
        replace(before);
        for (int k = 0; k < 40000; ++k) ReleaseItem(3, GetItem(3, nullptr)); // the table is made
        replace(after);
        StartOfNextSecond();
        int skipped = 0;
        for (int k = 0; k < 3000; ++k) {
            void* item = GetItem(3, nullptr);
            ASSERT_NE(item, nullptr);
            skipped += CalendarOf(3, item).first == 13;
            ReleaseItem(3, item);
        }
        EXPECT_EQ(skipped, 0) << "times of the hour the new zone skips";
    });
}

} // namespace
} // namespace brindle::testing
