// The five structure kinds described once, for C++ code that treats every
// kind alike or handles structures whose kind is known only at run time:
// for each kind its root, its node records, how its two levels file items
// by the two initials of their identifiers, and the function that builds it.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_STRUCT_KINDS_HPP)
#define BRINDLE_STRUCT_KINDS_HPP

#include "brindle.h"
#include "brindle/detail/numbered.hpp"

namespace brindle {

inline constexpr int FirstStructKind = 1;
inline constexpr int LastStructKind = 5;

// The item counts GetStruct1 ... GetStruct5 take: nItems from 1 to 100.
inline constexpr int MinItemCount = 1;
inline constexpr int MaxItemCount = 100;

// How a kind files items by their first initial.
enum class FirstLevel {
    Chain,       // a chain of nodes linked through Next, ascending by letter
    DoubleChain, // the same, each node also linked back through Prior
    LetterTable, // the 26 slots of a LetterTable, which is the root
};

// How a kind files them by their second initial, below each node or slot of
// the first level.
enum class SecondLevel {
    LetterChain, // a chain of LetterNode, ascending by letter, each with its item chain in Items
    ItemTable,   // the 26 slots of an ItemTable, each the head of an item chain
};

// Structure kind N (1 to 5). Every entry has
//   Number     N
//   Root       what GetStructN returns the structure as (GroupNode*, LetterNode** ...)
//   ReadRoot   the same for reading only (const GroupNode*, LetterNode* const* ...)
//   First      FirstLevel::Chain, DoubleChain or LetterTable
//   Second     SecondLevel::LetterChain or ItemTable
//   FirstName  the record name of the first level, "GroupNode" ... "LetterTable"
//   Get        Get(itemType, nItems) calls GetStructN
// and an entry whose first level is a chain of nodes also
//   Node       the node record of that chain (GroupNode ...)
//   Below      the member of Node that holds the second level (&GroupNode::Letters ...)
template <int N>
struct StructKind;

} // namespace brindle

#include "brindle/detail/struct_entry.hpp"

namespace brindle {

template <>
struct StructKind<1> : detail::NodeChainKind<1, GroupNode, &GroupNode::Letters> {
    static constexpr const char* FirstName = "GroupNode";
    static void* Get(int itemType, int nItems) { return GetStruct1(itemType, nItems); }
};
template <>
struct StructKind<2> : detail::NodeChainKind<2, TableNode, &TableNode::Table> {
    static constexpr const char* FirstName = "TableNode";
    static void* Get(int itemType, int nItems) { return GetStruct2(itemType, nItems); }
};
template <>
struct StructKind<3> : detail::LetterTableKind<3> {
    static constexpr const char* FirstName = "LetterTable";
    static void* Get(int itemType, int nItems) { return GetStruct3(itemType, nItems); }
};
template <>
struct StructKind<4> : detail::NodeChainKind<4, DoubleGroupNode, &DoubleGroupNode::Letters> {
    static constexpr const char* FirstName = "DoubleGroupNode";
    static void* Get(int itemType, int nItems) { return GetStruct4(itemType, nItems); }
};
template <>
struct StructKind<5> : detail::NodeChainKind<5, DoubleTableNode, &DoubleTableNode::Table> {
    static constexpr const char* FirstName = "DoubleTableNode";
    static void* Get(int itemType, int nItems) { return GetStruct5(itemType, nItems); }
};
static_assert(
    detail::KindEntriesAgree<FirstStructKind>(std::make_integer_sequence<int, LastStructKind - FirstStructKind + 1>{}),
    "every structure kind's entry is the one of its number");
// The range covers every entry, as for the item types.
static_assert(!detail::IsDefined<StructKind<FirstStructKind - 1>>::value &&
                  !detail::IsDefined<StructKind<LastStructKind + 1>>::value,
              "a structure kind's entry outside FirstStructKind ... LastStructKind");

// The kind whose first level is a chain of Node: StructKindOfNode<TableNode>
// is StructKind<2>.
template <class Node>
using StructKindOfNode =
    StructKind<detail::FirstMatching<detail::NodeIs<Node>::template Kind, FirstStructKind, LastStructKind>()>;

// Calls visit(StructKind<N>{}) for structure kind number N. Returns false,
// without calling it, for a number outside 1 to 5.
template <class Visitor>
bool VisitStructKind(int structKind, Visitor&& visit) {
    return detail::VisitNumbered<FirstStructKind, LastStructKind>(
        structKind, [&visit](auto number) { visit(StructKind<decltype(number)::value>{}); });
}

// GetStruct1 ... GetStruct5 by the kind's number. For a number outside 1 to
// 5 it calls none of them and gives null, printing nothing.
inline void* GetStruct(int structKind, int itemType, int nItems) {
    void* root = nullptr;
    VisitStructKind(structKind, [&](auto kind) { root = decltype(kind)::Get(itemType, nItems); });
    return root;
}

} // namespace brindle

#endif
