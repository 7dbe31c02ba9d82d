// The item builders: one sequence for all ten record types. Included where
// the builders are dispatched, which instantiates them.
#pragma once

#include "brindle/items.h"
#include "calendar/calendar_draws.h"
#include "calendar/date.h"
#include "calendar/dates.h"
#include "calendar/time.h"
#include "core/generator.h"
#include "items/owned_item.h"
#include "items/third_field.h"

namespace brindle::lib {

template <class ItemT>
ItemT* Generator::BuildItem(OwnedText id, CalendarDraws& draws) {
    OwnedItem<ItemT> item(NewPart<ItemT>());
    item->Id = id.release();
    item->Code = RandomCode();
    if constexpr (CarriesTime<ItemT>) {
        FillThirdField(*item, Time::RandomTime(draws));
    } else {
        FillThirdField(*item, Date::RandomDate(FirstDate, LastDate, draws));
    }
    item->Next = nullptr;
    return item.release();
}

} // namespace brindle::lib
