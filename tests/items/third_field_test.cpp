// Every item type's third field filled from a value: the value read back
// through the table of tests/support/calendar_fields.h, and each part in the
// form and block its entry of brindle/item_types.hpp gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "items/third_field.h"
#include "support/allocation_log.h"
#include "support/calendar_fields.h"

namespace brindle::lib {
namespace {

using testing::AllocationForm;
using testing::CalendarFields;
using testing::FormOf;
using testing::SizeOf;

// Expects text to be an array block of exactly its length + 1.
void ExpectOwnedText(const char* text, const char* expected) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, expected);
    EXPECT_EQ(FormOf(text), AllocationForm::Array);
    EXPECT_EQ(SizeOf(text), std::strlen(expected) + 1);
}

// The sub-record a third field holds, in place or through its pointer.
template <class Sub>
const Sub& SubRecordOf(const Sub& held) {
    return held;
}
template <class Sub>
const Sub& SubRecordOf(Sub* const& owned) {
    return *owned;
}

// A value and what an item of each form holds of it.
template <class Value>
struct Case {
    Value value;
    CalendarFields fields; // hour, minute, second or day, month, year
    const char* text;      // the owned text form
    const char* monthName; // NameDate's Month
};

// Fills an item of every type that carries Value and checks it.
template <class Value>
void ExpectEveryTypeHolds(const Case<Value>& c) {
    SCOPED_TRACE(c.text);
    std::vector<const char*> monthTexts;
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        VisitItemType(type, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            using Type = ItemTypeOf<ItemT>;
            if constexpr (std::is_same_v<CarriedValue<ItemT>, Value>) {
                SCOPED_TRACE("type " + std::to_string(type));
                auto* item = new ItemT{};
                FillThirdField(*item, c.value);
                EXPECT_EQ(testing::CalendarOf(type, item), c.fields);
                const auto& field = item->*Type::Third;
                if constexpr (Type::Holds == Holding::OwnedText) {
                    ExpectOwnedText(field, c.text);
                } else {
                    if constexpr (Type::Holds == Holding::OwnedSubRecord) {
                        ASSERT_NE(field, nullptr);
                        EXPECT_EQ(FormOf(field), AllocationForm::Single);
                    }
                    if constexpr (SubRecord<typename Type::Value>::OwnsMonthText) {
                        const char* month = SubRecordOf(field).Month;
                        ExpectOwnedText(month, c.monthName);
                        monthTexts.push_back(month);
                    }
                }
                ReleaseItem(item);
            }
        });
    }
    // Each item had a month text of its own: none was a shared one.
    for (std::size_t k = 1; k < monthTexts.size(); ++k) EXPECT_NE(monthTexts[k], monthTexts[0]);
}

TEST(ThirdField, TimeItemsHoldTheTimeInTheirForm) {
    const Case<Time> cases[] = {
        {Time(0, 0, 0), {0, 0, 0}, "00:00:00", nullptr},
        {Time(7, 5, 9), {7, 5, 9}, "07:05:09", nullptr},
        {Time(23, 59, 59), {23, 59, 59}, "23:59:59", nullptr},
    };
    for (const auto& c : cases) ExpectEveryTypeHolds(c);
}

TEST(ThirdField, DateItemsHoldTheDateInTheirForm) {
    const Case<Date> cases[] = {
        {Date(5, 3, 2019), {5, 3, 2019}, "05-03-2019", "March"},
        {Date(1, 5, 2019), {1, 5, 2019}, "01-05-2019", "May"},
        {Date(30, 9, 2019), {30, 9, 2019}, "30-09-2019", "September"},
        {Date(31, 12, 2019), {31, 12, 2019}, "31-12-2019", "December"},
    };
    for (const auto& c : cases) ExpectEveryTypeHolds(c);
    EXPECT_EQ(testing::MismatchedReleases(), 0U);
}

} // namespace
} // namespace brindle::lib
