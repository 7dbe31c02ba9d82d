// Item type numbers and record types, for C++ clients that handle items
// whose type is known only at run time.
#ifndef BRINDLE_ITEM_TYPES_HPP
#define BRINDLE_ITEM_TYPES_HPP

#include "brindle/items.h"

namespace brindle {

// Names a record type as a value, so that a generic lambda can take it.
template <class ItemT>
struct ItemTag {
    using type = ItemT;
};

template <class ItemT>
struct ItemNumber;
template <> struct ItemNumber<Item1> { static constexpr int value = 1; };
template <> struct ItemNumber<Item2> { static constexpr int value = 2; };
template <> struct ItemNumber<Item3> { static constexpr int value = 3; };
template <> struct ItemNumber<Item4> { static constexpr int value = 4; };
template <> struct ItemNumber<Item5> { static constexpr int value = 5; };
template <> struct ItemNumber<Item6> { static constexpr int value = 6; };
template <> struct ItemNumber<Item7> { static constexpr int value = 7; };
template <> struct ItemNumber<Item8> { static constexpr int value = 8; };
template <> struct ItemNumber<Item9> { static constexpr int value = 9; };
template <> struct ItemNumber<Item10> { static constexpr int value = 10; };

inline constexpr int FirstItemType = 1;
inline constexpr int LastItemType = 10;

// Calls visit(ItemTag<ItemN>{}) for item type number N. Returns false, without
// calling it, for a number outside 1 to 10.
template <class Visitor>
bool VisitItemType(int itemType, Visitor&& visit) {
    switch (itemType) {
    case 1: visit(ItemTag<Item1>{}); return true;
    case 2: visit(ItemTag<Item2>{}); return true;
    case 3: visit(ItemTag<Item3>{}); return true;
    case 4: visit(ItemTag<Item4>{}); return true;
    case 5: visit(ItemTag<Item5>{}); return true;
    case 6: visit(ItemTag<Item6>{}); return true;
    case 7: visit(ItemTag<Item7>{}); return true;
    case 8: visit(ItemTag<Item8>{}); return true;
    case 9: visit(ItemTag<Item9>{}); return true;
    case 10: visit(ItemTag<Item10>{}); return true;
    default: return false;
    }
}

} // namespace brindle

#endif
