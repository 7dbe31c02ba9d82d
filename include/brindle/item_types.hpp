// Item type numbers and record types, for C++ clients that handle items
// whose type is known only at run time.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_ITEM_TYPES_HPP)
#define BRINDLE_ITEM_TYPES_HPP

#include "brindle/items.h"

namespace brindle {

// Names a record type as a value, so that a generic lambda can take it.
template <class ItemT>
struct ItemTag {
    using type = ItemT;
};

// The type number of a record type: 1 for Item1 ... 10 for Item10, and 0
// for anything that is not an item record.
template <class ItemT>
inline constexpr int ItemNumber = 0;
// clang-format off
template <> inline constexpr int ItemNumber<Item1> = 1;
template <> inline constexpr int ItemNumber<Item2> = 2;
template <> inline constexpr int ItemNumber<Item3> = 3;
template <> inline constexpr int ItemNumber<Item4> = 4;
template <> inline constexpr int ItemNumber<Item5> = 5;
template <> inline constexpr int ItemNumber<Item6> = 6;
template <> inline constexpr int ItemNumber<Item7> = 7;
template <> inline constexpr int ItemNumber<Item8> = 8;
template <> inline constexpr int ItemNumber<Item9> = 9;
template <> inline constexpr int ItemNumber<Item10> = 10;
// clang-format on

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
