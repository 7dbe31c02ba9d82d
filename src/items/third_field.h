// How each record type stores its time of day or date, the third field.
#pragma once

#include <type_traits>

#include "brindle/items.h"
#include "calendar/date.h"
#include "calendar/time.h"

namespace brindle::lib {

// Types 1 to 3 carry a time of day; types 4 to 10 a date.
template <class ItemT>
inline constexpr bool CarriesTime =
    std::is_same_v<ItemT, Item1> || std::is_same_v<ItemT, Item2> || std::is_same_v<ItemT, Item3>;

// Each fills the third field of a record whose fields are all null or zero;
// a failure leaves every part it attached reachable from the record.
void FillThirdField(Item1& item, const Time& time);
void FillThirdField(Item2& item, const Time& time);
void FillThirdField(Item3& item, const Time& time);
void FillThirdField(Item4& item, const Date& date);
void FillThirdField(Item5& item, const Date& date);
void FillThirdField(Item6& item, const Date& date);
void FillThirdField(Item7& item, const Date& date);
void FillThirdField(Item8& item, const Date& date);
void FillThirdField(Item9& item, const Date& date);
void FillThirdField(Item10& item, const Date& date);

} // namespace brindle::lib
