// How a record gets its time of day or date, the third field, in the form
// its item type's description in brindle/item_types.hpp gives: an owned
// text, an owned sub-record or a sub-record held in place.
#pragma once

#include <type_traits>

#include "brindle/item_types.hpp"
#include "calendar/date.h"
#include "calendar/time.h"
#include "core/handout.h"
#include "items/text_take_out.h"

namespace brindle::lib {

template <class ItemT>
inline constexpr bool CarriesTime = ItemTypeOf<ItemT>::Carries == Carried::TimeOfDay;

// The calendar value a record of ItemT carries.
template <class ItemT>
using CarriedValue = std::conditional_t<CarriesTime<ItemT>, Time, Date>;

// A sub-record's fields from a value; NameDate gets its Month text, as the
// last part it attaches.
void FillSubRecord(ClockTime& target, const Time& time);
void FillSubRecord(NumDate& target, const Date& date);
void FillSubRecord(AbbrDate& target, const Date& date);
void FillSubRecord(NameDate& target, const Date& date);

// Fills the third field of a record whose fields are all null or zero; a
// failure leaves every part it attached reachable from the record.
template <class ItemT>
void FillThirdField(ItemT& item, const CarriedValue<ItemT>& value) {
    using Type = ItemTypeOf<ItemT>;
    auto& field = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        field = TakeText(value).release();
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        field = NewPart<typename Type::Value>();
        FillSubRecord(*field, value);
    } else {
        FillSubRecord(field, value);
    }
}

} // namespace brindle::lib
