#include "item_view.h"

#include <string>

#include "brindle/item_types.hpp"
#include "brindle/items.h"

namespace brindle::viewer {
namespace {

std::string TextOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// A character array held in place, read up to its first NUL and never past
// its end.
template <std::size_t N>
std::string FixedText(const char (&chars)[N]) {
    std::string text;
    for (const char c : chars) {
        if (c == '\0') break;
        text += c;
    }
    return text;
}

SubField Number(const char* name, std::int32_t value) { return {name, value, Holding::InPlace, false}; }

std::vector<SubField> FieldsOf(const ClockTime& clock) {
    return {Number("Hour", clock.Hour), Number("Min", clock.Min), Number("Sec", clock.Sec)};
}
std::vector<SubField> FieldsOf(const NumDate& date) {
    return {Number("Day", date.Day), Number("Month", date.Month), Number("Year", date.Year)};
}
std::vector<SubField> FieldsOf(const AbbrDate& date) {
    return {Number("Day", date.Day), SubField{"Month", FixedText(date.Month), Holding::InPlace, false},
            Number("Year", date.Year)};
}
std::vector<SubField> FieldsOf(const NameDate& date) {
    return {Number("Day", date.Day), SubField{"Month", TextOrEmpty(date.Month), Holding::Owned, date.Month == nullptr},
            Number("Year", date.Year)};
}

const char* RecordName(const ClockTime&) { return "ClockTime"; }
const char* RecordName(const NumDate&) { return "NumDate"; }
const char* RecordName(const AbbrDate&) { return "AbbrDate"; }
const char* RecordName(const NameDate&) { return "NameDate"; }

ThirdField OwnedText(const char* name, const char* text) {
    ThirdField field;
    field.name = name;
    field.holding = Holding::Owned;
    field.null = text == nullptr;
    field.text = TextOrEmpty(text);
    return field;
}

template <class Sub>
ThirdField InPlace(const char* name, const Sub& sub) {
    ThirdField field;
    field.name = name;
    field.holding = Holding::InPlace;
    field.record = RecordName(sub);
    field.subFields = FieldsOf(sub);
    return field;
}

template <class Sub>
ThirdField Owned(const char* name, const Sub* sub) {
    if (sub == nullptr) {
        ThirdField field;
        field.name = name;
        field.holding = Holding::Owned;
        field.null = true;
        field.record = RecordName(Sub{});
        return field;
    }
    ThirdField field = InPlace(name, *sub);
    field.holding = Holding::Owned;
    return field;
}

ThirdField ThirdOf(const Item1& item) { return OwnedText("Clock", item.Clock); }
ThirdField ThirdOf(const Item2& item) { return Owned("Clock", item.Clock); }
ThirdField ThirdOf(const Item3& item) { return InPlace("Clock", item.Clock); }
ThirdField ThirdOf(const Item4& item) { return OwnedText("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item5& item) { return Owned("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item6& item) { return InPlace("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item7& item) { return Owned("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item8& item) { return InPlace("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item9& item) { return Owned("Calendar", item.Calendar); }
ThirdField ThirdOf(const Item10& item) { return InPlace("Calendar", item.Calendar); }

} // namespace

template <class ItemT>
ItemView ViewItem(const ItemT& item) {
    ItemView view;
    view.type = ItemNumber<ItemT>;
    view.record = "Item" + std::to_string(view.type);
    view.idNull = item.Id == nullptr;
    view.id = TextOrEmpty(item.Id);
    view.code = item.Code;
    view.third = ThirdOf(item);
    return view;
}

template ItemView ViewItem(const Item1&);
template ItemView ViewItem(const Item2&);
template ItemView ViewItem(const Item3&);
template ItemView ViewItem(const Item4&);
template ItemView ViewItem(const Item5&);
template ItemView ViewItem(const Item6&);
template ItemView ViewItem(const Item7&);
template ItemView ViewItem(const Item8&);
template ItemView ViewItem(const Item9&);
template ItemView ViewItem(const Item10&);

ItemView ViewItem(int itemType, const void* item) {
    ItemView view;
    VisitItemType(itemType, [&view, item](auto tag) {
        using ItemT = typename decltype(tag)::type;
        view = ViewItem(*static_cast<const ItemT*>(item));
    });
    return view;
}

} // namespace brindle::viewer
