// brindle/item_types.hpp: type number N is ItemN both ways, and a number
// outside 1 to 10 names no record.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <tuple>
#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"

namespace brindle {
namespace {

using Records = std::tuple<Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10>;

// K counts from 0 and type numbers from 1, so the record at K = 0 must have number 1 and the one
// at K = 9 number 10.
template <std::size_t... K>
constexpr bool NumberedInOrder(std::index_sequence<K...>) {
    return ((ItemNumber<std::tuple_element_t<K, Records>> == static_cast<int>(K) + 1) && ...);
}
static_assert(NumberedInOrder(std::make_index_sequence<std::tuple_size_v<Records>>{}));
static_assert(std::tuple_size_v<Records> == LastItemType - FirstItemType + 1);
// A type that is no item record gets 0, which lies outside the legal range.
static_assert(ItemNumber<int> == 0 && ItemNumber<ClockTime> == 0 && ItemNumber<GroupNode> == 0);

TEST(ItemTypes, EachNumberVisitsItsRecordAndNoOtherNumberVisitsAny) {
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        // Starts at 0, a number no record has, so a visitor that was never called fails the
        // comparison below.
        int visited = 0;
        EXPECT_TRUE(VisitItemType(type, [&](auto tag) { visited = ItemNumber<typename decltype(tag)::type>; }));
        EXPECT_EQ(visited, type);
    }
    // The two neighbours of the range show an off-by-one bound, the int limits a check whose
    // arithmetic overflows.
    for (const int type : {INT_MIN, -1, FirstItemType - 1, LastItemType + 1, INT_MAX}) {
        bool called = false;
        EXPECT_FALSE(VisitItemType(type, [&](auto) { called = true; })) << type;
        EXPECT_FALSE(called) << type;
    }
}

} // namespace
} // namespace brindle
