/*
 * Copies a library record into an ItemView, so that printers need neither the record types nor the
 * record itself. ViewItem turns the number into a type, ViewOf reads the fields the records share,
 * and ThirdOf follows the type's description to read the one that differs, with an overload of
 * FieldsOf for each sub-record. A null pointer becomes a flag plus an empty text, which keeps it
 * apart from a text that is really empty.
 */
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
    // The loop is bounded by the array, so a month that fills it with no NUL is read whole.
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

// The third field in its record's form: an owned text, an owned sub-record
// or one held in place.
template <class ItemT>
ThirdField ThirdOf(const ItemT& item) {
    using Type = ItemTypeOf<ItemT>;
    // Third is a pointer to member, so this line reads whichever field the type names.
    const auto& value = item.*Type::Third;
    ThirdField field;
    field.name = Type::ThirdName;
    // OwnedText and OwnedSubRecord both become the viewer's Owned; whether record is empty then
    // tells them apart.
    field.holding = Type::Holds == brindle::Holding::InPlace ? Holding::InPlace : Holding::Owned;
    if constexpr (Type::Holds == brindle::Holding::OwnedText) {
        field.null = value == nullptr;
        field.text = TextOrEmpty(value);
    } else {
        // Set even when the sub-record is null, so printers have to test null before record.
        field.record = SubRecord<typename Type::Value>::Name;
        if constexpr (Type::Holds == brindle::Holding::OwnedSubRecord) {
            field.null = value == nullptr;
            if (value != nullptr) field.subFields = FieldsOf(*value);
        } else {
            field.subFields = FieldsOf(value);
        }
    }
    return field;
}

template <class ItemT>
ItemView ViewOf(const ItemT& item) {
    ItemView view;
    view.record = "Item" + std::to_string(ItemNumber<ItemT>);
    view.idNull = item.Id == nullptr;
    view.id = TextOrEmpty(item.Id);
    view.code = item.Code;
    view.third = ThirdOf(item);
    return view;
}

} // namespace

// item must point to a live record of exactly this type: the cast from void checks nothing, and
// the pointer is dereferenced at once.
ItemView ViewItem(int itemType, const void* item) {
    ItemView view;
    VisitItemType(itemType, [&view, item](auto tag) {
        using ItemT = typename decltype(tag)::type;
        view = ViewOf(*static_cast<const ItemT*>(item));
    });
    return view;
}

} // namespace brindle::viewer
