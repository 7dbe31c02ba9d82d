// What a debugger view of the records must agree on with the headers'
// one description of them, item_types.hpp and struct_kinds.hpp. The check
// of brindle.natvis compiles a file that includes this one, marks every
// type the view names as Viewed, and asserts each view's own claims; the
// assertions here hold when every item type, every sub-record and the
// nodes of every structure kind have a view.
#pragma once

#include <type_traits>
#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle::view_check {

// Set to true by the generated file for every type the view names.
template <class T>
inline constexpr bool Viewed = false;

constexpr bool SameText(const char* left, const char* right) {
    while (*left != '\0' && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

// Item type N's record has a view, and so has its sub-record.
template <int N>
struct ItemTypeHasView {
    using Entry = ItemType<N>;
    static_assert(Viewed<typename Entry::Record>, "this item type's record has no view");
    static_assert(Entry::Holds == Holding::OwnedText || Viewed<typename Entry::Value>,
                  "this item type's sub-record has no view");
    static constexpr bool value = true;
};

// Structure kind N's first-level node, and the LetterNode below it, have views.
template <int N>
struct StructKindHasView {
    using Kind = StructKind<N>;
    static constexpr bool NodeViewed() {
        if constexpr (Kind::First == FirstLevel::LetterTable) {
            return true;
        } else {
            return Viewed<typename Kind::Node>;
        }
    }
    static_assert(NodeViewed(), "this structure kind's first-level node has no view");
    // Named through N, so that it is looked at here, after the generated
    // file has marked what is viewed, not where this header names it.
    using Letters = std::conditional_t<(N > 0), LetterNode, void>;
    static_assert(Kind::Second != SecondLevel::LetterChain || Viewed<Letters>,
                  "this structure kind's LetterNode has no view");
    static constexpr bool value = true;
};

template <int... Offsets>
constexpr bool EveryItemTypeViewed(std::integer_sequence<int, Offsets...>) {
    return (ItemTypeHasView<FirstItemType + Offsets>::value && ...);
}
template <int... Offsets>
constexpr bool EveryStructKindViewed(std::integer_sequence<int, Offsets...>) {
    return (StructKindHasView<FirstStructKind + Offsets>::value && ...);
}

template <class T, int... Offsets>
constexpr bool IsSubRecord(std::integer_sequence<int, Offsets...>) {
    return (std::is_same_v<typename ItemType<FirstItemType + Offsets>::Value, T> || ...);
}
template <class T, int... Offsets>
constexpr bool IsLetterNodeOfSomeKind(std::integer_sequence<int, Offsets...>) {
    return std::is_same_v<T, LetterNode> &&
           ((StructKind<FirstStructKind + Offsets>::Second == SecondLevel::LetterChain) || ...);
}

inline constexpr auto ItemNumbers = std::make_integer_sequence<int, LastItemType - FirstItemType + 1>{};
inline constexpr auto KindNumbers = std::make_integer_sequence<int, LastStructKind - FirstStructKind + 1>{};

// T is an item record, a sub-record or a node of the headers' description.
template <class T>
constexpr bool Described() {
    return ItemNumber<T> != 0 || IsSubRecord<T>(ItemNumbers) ||
           detail::FirstMatching<detail::NodeIs<T>::template Kind, FirstStructKind, LastStructKind>() != 0 ||
           IsLetterNodeOfSomeKind<T>(KindNumbers);
}

// The view of item record T shows the third field named third, held as
// holds (as text, through a pointer, or in place).
template <class T>
constexpr bool ItemViewAgrees(const char* third, Holding holds) {
    if constexpr (ItemNumber<T> == 0) {
        return false;
    } else {
        return SameText(ItemTypeOf<T>::ThirdName, third) && ItemTypeOf<T>::Holds == holds;
    }
}

// The view of first-level node T expands below, the member holding its
// second level.
template <class T, class Member>
constexpr bool NodeViewAgrees(Member below) {
    constexpr int kind = detail::FirstMatching<detail::NodeIs<T>::template Kind, FirstStructKind, LastStructKind>();
    if constexpr (kind == 0) {
        return false;
    } else if constexpr (!std::is_same_v<std::remove_cv_t<decltype(StructKind<kind>::Below)>, Member>) {
        return false;
    } else {
        return StructKind<kind>::Below == below;
    }
}

} // namespace brindle::view_check
