#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "brindle/release.hpp"
#include "items/third_field.h"
#include "support/allocation_log.h"

namespace brindle::lib {
namespace {

using testing::AllocationForm;
using testing::FormOf;
using testing::SizeOf;

// Expects text to be an array block of exactly its length + 1.
void ExpectOwnedText(const char* text, const char* expected) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, expected);
    EXPECT_EQ(FormOf(text), AllocationForm::Array);
    EXPECT_EQ(SizeOf(text), std::strlen(expected) + 1);
}

TEST(ThirdField, TimeItemsHoldTheTimeInTheirForm) {
    for (const auto& [time, text] :
         {std::pair{Time(0, 0, 0), "00:00:00"}, {Time(7, 5, 9), "07:05:09"}, {Time(23, 59, 59), "23:59:59"}}) {
        Item1 item1{};
        FillThirdField(item1, time);
        ExpectOwnedText(item1.Clock, text);

        Item2 item2{};
        FillThirdField(item2, time);
        ASSERT_NE(item2.Clock, nullptr);
        EXPECT_EQ(FormOf(item2.Clock), AllocationForm::Single);
        EXPECT_EQ(item2.Clock->Hour, time.GetHour());
        EXPECT_EQ(item2.Clock->Min, time.GetMin());
        EXPECT_EQ(item2.Clock->Sec, time.GetSec());

        Item3 item3{};
        FillThirdField(item3, time);
        EXPECT_EQ(item3.Clock.Hour, time.GetHour());
        EXPECT_EQ(item3.Clock.Min, time.GetMin());
        EXPECT_EQ(item3.Clock.Sec, time.GetSec());

        ReleaseItem(&*new Item1(item1));
        delete item2.Clock;
    }
}

TEST(ThirdField, DateItemsHoldTheDateInTheirForm) {
    const struct {
        Date date;
        const char* text;
        const char* abbr;
        const char* name;
    } cases[] = {
        {Date(5, 3, 2019), "05-03-2019", "Mar", "March"},
        {Date(1, 5, 2019), "01-05-2019", "May", "May"},
        {Date(30, 9, 2019), "30-09-2019", "Sep", "September"},
        {Date(31, 12, 2019), "31-12-2019", "Dec", "December"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int day = c.date.GetDay(), month = c.date.GetMonth(), year = c.date.GetYear();
        auto* item4 = new Item4{};
        FillThirdField(*item4, c.date);
        ExpectOwnedText(item4->Calendar, c.text);

        auto* item5 = new Item5{};
        FillThirdField(*item5, c.date);
        ASSERT_NE(item5->Calendar, nullptr);
        EXPECT_EQ(FormOf(item5->Calendar), AllocationForm::Single);
        EXPECT_EQ(item5->Calendar->Day, day);
        EXPECT_EQ(item5->Calendar->Month, month);
        EXPECT_EQ(item5->Calendar->Year, year);

        auto* item6 = new Item6{};
        FillThirdField(*item6, c.date);
        EXPECT_EQ(item6->Calendar.Day, day);
        EXPECT_EQ(item6->Calendar.Month, month);
        EXPECT_EQ(item6->Calendar.Year, year);

        auto* item7 = new Item7{};
        FillThirdField(*item7, c.date);
        ASSERT_NE(item7->Calendar, nullptr);
        EXPECT_EQ(FormOf(item7->Calendar), AllocationForm::Single);
        EXPECT_EQ(std::memcmp(item7->Calendar->Month, c.abbr, 4), 0); // three letters and the NUL
        EXPECT_EQ(item7->Calendar->Day, day);
        EXPECT_EQ(item7->Calendar->Year, year);

        auto* item8 = new Item8{};
        FillThirdField(*item8, c.date);
        EXPECT_EQ(std::memcmp(item8->Calendar.Month, c.abbr, 4), 0);
        EXPECT_EQ(item8->Calendar.Day, day);
        EXPECT_EQ(item8->Calendar.Year, year);

        auto* item9 = new Item9{};
        FillThirdField(*item9, c.date);
        ASSERT_NE(item9->Calendar, nullptr);
        EXPECT_EQ(FormOf(item9->Calendar), AllocationForm::Single);
        ExpectOwnedText(item9->Calendar->Month, c.name);
        EXPECT_EQ(item9->Calendar->Day, day);
        EXPECT_EQ(item9->Calendar->Year, year);

        auto* item10 = new Item10{};
        FillThirdField(*item10, c.date);
        ExpectOwnedText(item10->Calendar.Month, c.name);
        EXPECT_NE(item10->Calendar.Month, item9->Calendar->Month);
        EXPECT_EQ(item10->Calendar.Day, day);
        EXPECT_EQ(item10->Calendar.Year, year);

        ReleaseItem(item4);
        ReleaseItem(item5);
        ReleaseItem(item6);
        ReleaseItem(item7);
        ReleaseItem(item8);
        ReleaseItem(item9);
        ReleaseItem(item10);
    }
    EXPECT_EQ(testing::MismatchedReleases(), 0U);
}

} // namespace
} // namespace brindle::lib
