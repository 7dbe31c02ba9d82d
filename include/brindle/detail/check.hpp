// The definitions of brindle/check.hpp's interface, on the rules of
// check_item.hpp and the visitors of check_struct.hpp.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CHECK_HPP)
#define BRINDLE_DETAIL_CHECK_HPP

#include <string>
#include <utility>
#include <vector>

#include "brindle/check.hpp"
#include "brindle/detail/check_item.hpp"
#include "brindle/detail/check_struct.hpp"
#include "brindle/detail/flat_table.hpp"
#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle {
namespace detail::check {

// Turns the first broken rule found in an item or a structure into a CheckReport; an empty problem
// text stands for sound. The templates fix the item type at compile time, while the overloads
// taking numbers choose it at run time. Structure checks send a StructCheck through WalkStruct and
// only then ask it for its problem; CollectIds walks with an IdCollector instead and reports no
// broken rules.
inline CheckReport ReportOf(std::string problem) {
    return problem.empty() ? CheckReport{} : CheckReport{false, std::move(problem)};
}

template <int Kind, class ItemT>
CheckReport CheckStructOf(typename StructKind<Kind>::ReadRoot root, int expectedItems) {
    StructCheck check;
    WalkStruct<Kind, ItemT>(root, check);
    // Problem gives up the visitor's text, hence the move. A negative expectedItems accepts any
    // count.
    return ReportOf(std::move(check).Problem(expectedItems));
}

} // namespace detail::check

template <class ItemT, std::enable_if_t<(ItemNumber<ItemT> > 0), int>>
CheckReport CheckItem(const ItemT* item) {
    using namespace detail::check;
    const std::string name = "Item" + Number(ItemNumber<ItemT>);
    if (item == nullptr) return ReportOf(name + " is null");
    // Starts empty on each call, so sharing is noticed only within this item, such as an Id and an
    // owned text at one address.
    Blocks blocks;
    const std::string wrong = ItemProblem(*item, blocks);
    return wrong.empty() ? CheckReport{} : ReportOf(ItemLabel(name, item->Id) + ": " + wrong);
}

inline CheckReport CheckItem(int itemType, const void* item) {
    // Starts as a failure that stands unless the visit below reaches a type and overwrites it.
    CheckReport report = detail::check::ReportOf(detail::check::UnknownItemType(itemType));
    VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        // The cast trusts itemType: item must really point to that type.
        report = CheckItem(static_cast<const ItemT*>(item));
    });
    return report;
}

template <class ItemT>
CheckReport CheckStruct1(const GroupNode* root, int expectedItems) {
    return detail::check::CheckStructOf<1, ItemT>(root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct2(const TableNode* root, int expectedItems) {
    return detail::check::CheckStructOf<2, ItemT>(root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct3(LetterNode* const* root, int expectedItems) {
    return detail::check::CheckStructOf<3, ItemT>(root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct4(const DoubleGroupNode* root, int expectedItems) {
    return detail::check::CheckStructOf<4, ItemT>(root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct5(const DoubleTableNode* root, int expectedItems) {
    return detail::check::CheckStructOf<5, ItemT>(root, expectedItems);
}

inline CheckReport CheckStruct(int structKind, int itemType, const void* root, int expectedItems) {
    using namespace detail::check;
    // Both numbers are checked before the walk, because a StructCheck that met nothing has no
    // problem and, with a negative expectedItems, would pass as sound.
    if (structKind < FirstStructKind || structKind > LastStructKind) return ReportOf(UnknownStructKind(structKind));
    if (itemType < FirstItemType || itemType > LastItemType) return ReportOf(UnknownItemType(itemType));
    StructCheck check;
    WalkStruct(structKind, itemType, root, check);
    return ReportOf(std::move(check).Problem(expectedItems));
}

// The identifiers are copies in walk order. Items with a null Id are left out, and a repeated
// node, table or item ends the list early without notice.
inline std::vector<std::string> CollectIds(int structKind, int itemType, const void* root) {
    detail::check::IdCollector collect;
    WalkStruct(structKind, itemType, root, collect);
    return std::move(collect).Ids();
}

} // namespace brindle

#endif
