// The ten item types described once, for C++ code that treats every record
// alike or handles items whose type is known only at run time: for each
// type its record and the field between Code and Next (its third field),
// what that field carries and how the record holds it.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_ITEM_TYPES_HPP)
#define BRINDLE_ITEM_TYPES_HPP

#include "brindle/detail/numbered.hpp"
#include "brindle/items.h"

namespace brindle {

inline constexpr int FirstItemType = 1;
inline constexpr int LastItemType = 10;

// What a record's third field carries.
enum class Carried { TimeOfDay, Date };

// How a record holds its third field, and so what it owns through it.
enum class Holding {
    OwnedText,      // a pointer to a text of its own: "hh:mm:ss" or "dd-mm-year"
    OwnedSubRecord, // a pointer to a sub-record of its own
    InPlace,        // the sub-record itself, its fields lying in the record
};

// The four sub-records: the name of each, what it carries, and whether it
// owns a text (NameDate its Month, whether it is owned or held in place).
template <class Sub>
struct SubRecord;
template <>
struct SubRecord<ClockTime> {
    static constexpr const char* Name = "ClockTime";
    static constexpr Carried Carries = Carried::TimeOfDay;
    static constexpr bool OwnsMonthText = false;
};
template <>
struct SubRecord<NumDate> {
    static constexpr const char* Name = "NumDate";
    static constexpr Carried Carries = Carried::Date;
    static constexpr bool OwnsMonthText = false;
};
template <>
struct SubRecord<AbbrDate> {
    static constexpr const char* Name = "AbbrDate";
    static constexpr Carried Carries = Carried::Date;
    static constexpr bool OwnsMonthText = false;
};
template <>
struct SubRecord<NameDate> {
    static constexpr const char* Name = "NameDate";
    static constexpr Carried Carries = Carried::Date;
    static constexpr bool OwnsMonthText = true;
};

// Item type N (1 to 10). Each entry names the record's third field; what
// the field's type says follows from it:
//   Record     Item1 ... Item10
//   Number     N
//   Third      the third field, as a pointer to member (&Item1::Clock)
//   ThirdName  "Clock" or "Calendar"
//   Carries    Carried::TimeOfDay or Carried::Date
//   Holds      Holding::OwnedText, OwnedSubRecord or InPlace
//   Value      char for a text, else the sub-record (ClockTime ...)
template <int N>
struct ItemType;

} // namespace brindle

#include "brindle/detail/item_entry.hpp"

namespace brindle {

// clang-format off
template <> struct ItemType<1> : detail::ItemEntry<1, &Item1::Clock, Carried::TimeOfDay> {};
template <> struct ItemType<2> : detail::ItemEntry<2, &Item2::Clock, Carried::TimeOfDay> {};
template <> struct ItemType<3> : detail::ItemEntry<3, &Item3::Clock, Carried::TimeOfDay> {};
template <> struct ItemType<4> : detail::ItemEntry<4, &Item4::Calendar, Carried::Date> {};
template <> struct ItemType<5> : detail::ItemEntry<5, &Item5::Calendar, Carried::Date> {};
template <> struct ItemType<6> : detail::ItemEntry<6, &Item6::Calendar, Carried::Date> {};
template <> struct ItemType<7> : detail::ItemEntry<7, &Item7::Calendar, Carried::Date> {};
template <> struct ItemType<8> : detail::ItemEntry<8, &Item8::Calendar, Carried::Date> {};
template <> struct ItemType<9> : detail::ItemEntry<9, &Item9::Calendar, Carried::Date> {};
template <> struct ItemType<10> : detail::ItemEntry<10, &Item10::Calendar, Carried::Date> {};
// clang-format on
static_assert(detail::EntriesAgree<FirstItemType>(std::make_integer_sequence<int, LastItemType - FirstItemType + 1>{}),
              "every item type's entry is the one of its number, and its sub-record carries what it does");
// The range covers every entry: a new type's entry comes with a new
// LastItemType, so that every loop from FirstItemType to LastItemType meets it.
static_assert(!detail::IsDefined<ItemType<FirstItemType - 1>>::value &&
                  !detail::IsDefined<ItemType<LastItemType + 1>>::value,
              "an item type's entry outside FirstItemType ... LastItemType");

// The type number of a record type: 1 for Item1 ... 10 for Item10, and 0
// for anything that is not an item record.
template <class ItemT>
inline constexpr int
    ItemNumber = detail::FirstMatching<detail::RecordIs<ItemT>::template Number, FirstItemType, LastItemType>();

// The entry of a record type: ItemTypeOf<Item5> is ItemType<5>.
template <class ItemT>
using ItemTypeOf = ItemType<ItemNumber<ItemT>>;

// Names a record type as a value, so that a generic lambda can take it.
template <class ItemT>
struct ItemTag {
    using type = ItemT;
};

// Calls visit(ItemTag<ItemN>{}) for item type number N. Returns false, without
// calling it, for a number outside 1 to 10.
template <class Visitor>
bool VisitItemType(int itemType, Visitor&& visit) {
    return detail::VisitNumbered<FirstItemType, LastItemType>(
        itemType, [&visit](auto number) { visit(ItemTag<typename ItemType<decltype(number)::value>::Record>{}); });
}

} // namespace brindle

#endif
