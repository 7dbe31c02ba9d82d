// Zones whose clocks jump or fall back across the start or the end of 2019:
// every drawn date still lies in 2019.
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar_draws.h"
#include "calendar/date.h"
#include "calendar/dates.h"
#include "support/counted_seeds.h"
#include "zone_scope.h"

namespace brindle::lib {
namespace {

using testing::CountedSeeds;
using testing::ZoneScope;

// Rules of zones that no zone file describes, each with the stretch of the
// year's end or start it skips or repeats.
const char* const YearEndZones[] = {
    "XST-1XDT-3,J365/22,J1/5",    // skips 22:00 to midnight of 31 December
    "YST3YDT0,J365/23,J1/12",     // skips 23:00 of 31 December to 02:00 of 1 January
    "WST-13WDT-24,J365/14,J1/23", // skips the last ten hours of 31 December and the first of 1 January
    "ZST-3ZDT-4,J2/1,J1/0:30",    // at 00:30 on 1 January falls back to 23:30 of 31 December
};

TEST(YearEndJumps, EveryDrawnDateLiesIn2019) {
    for (const char* zone : YearEndZones) {
        SCOPED_TRACE(std::string("TZ ") + zone);
        ZoneScope scope(zone);
        CountedSeeds seeds;
        constexpr int Draws = 100000;
        CalendarDraws draws(Draws, seeds);
        int outside = 0;
        for (int k = 0; k < Draws; ++k) {
            if (Date::RandomDate(FirstDate, LastDate, draws).GetYear() != 2019) ++outside;
        }
        EXPECT_EQ(outside, 0) << "of " << Draws << " dates";
    }
}

} // namespace
} // namespace brindle::lib
