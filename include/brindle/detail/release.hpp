// What brindle/release.hpp releases below an item and below a first-level
// node, read from the descriptions of the item types and structure kinds.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_RELEASE_HPP)
#define BRINDLE_DETAIL_RELEASE_HPP

#include "brindle/item_types.hpp"

namespace brindle::detail {

// The text a sub-record owns: NameDate's Month.
template <class Release, class Sub>
void ReleaseSubRecordParts(Sub& sub) noexcept {
    if constexpr (SubRecord<Sub>::OwnsMonthText) Release::Array(sub.Month);
}

// What the third field owns: its text, or its sub-record with what that owns.
template <class Release, class ItemT>
void ReleaseThirdField(ItemT& item) noexcept {
    using Type = ItemTypeOf<ItemT>;
    auto& field = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        Release::Array(field);
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        if (field != nullptr) ReleaseSubRecordParts<Release>(*field);
        Release::Single(field);
    } else {
        ReleaseSubRecordParts<Release>(field);
    }
}

} // namespace brindle::detail

#endif
