// What an entry of brindle/struct_kinds.hpp derives from the first-level
// node and member it names: whether the chain is linked back, and what lies
// below each node. Included by brindle/struct_kinds.hpp once FirstLevel,
// SecondLevel and StructKind are declared.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_STRUCT_ENTRY_HPP)
#define BRINDLE_DETAIL_STRUCT_ENTRY_HPP

#include <type_traits>
#include <utility>

#include "brindle/detail/member_of.hpp"
#include "brindle/nodes.h"

namespace brindle::detail {

// Whether Node has a Prior link.
template <class Node, class = void>
inline constexpr bool HasPrior = false;
template <class Node>
inline constexpr bool HasPrior<Node, std::void_t<decltype(std::declval<Node&>().Prior)>> = true;

// A LetterNode chain below a node is its head, an ItemTable its first slot.
template <class Below>
constexpr SecondLevel SecondLevelOf() {
    static_assert(std::is_same_v<Below, LetterNode*> || std::is_same_v<Below, void**>,
                  "below a first-level node lies a LetterNode chain or an ItemTable");
    return std::is_same_v<Below, LetterNode*> ? SecondLevel::LetterChain : SecondLevel::ItemTable;
}

// Kinds whose first level is a chain of Node, with the second level in the
// member Below of each node.
template <int KindNumber, class FirstNode, auto BelowMember>
struct NodeChainKind {
    using Node = FirstNode;
    using Root = Node*;
    using ReadRoot = const Node*;

    static constexpr int Number = KindNumber;
    static constexpr FirstLevel First = HasPrior<Node> ? FirstLevel::DoubleChain : FirstLevel::Chain;
    static constexpr auto Below = BelowMember;
    static constexpr SecondLevel Second = SecondLevelOf<typename MemberOf<decltype(BelowMember)>::Type>();
};

// Kinds whose root is a LetterTable, with a LetterNode chain in each slot.
template <int KindNumber>
struct LetterTableKind {
    using Root = LetterNode**;
    using ReadRoot = LetterNode* const*;

    static constexpr int Number = KindNumber;
    static constexpr FirstLevel First = FirstLevel::LetterTable;
    static constexpr SecondLevel Second = SecondLevel::LetterChain;
};

template <int N>
constexpr bool KindEntryAgrees() {
    return StructKind<N>::Number == N;
}
template <int First, int... Offsets>
constexpr bool KindEntriesAgree(std::integer_sequence<int, Offsets...>) {
    return (KindEntryAgrees<First + Offsets>() && ...);
}

// Whether StructKind<N> has a first level of Node.
template <int N, class Node, class = void>
struct FirstLevelOfNode : std::false_type {};
template <int N, class Node>
struct FirstLevelOfNode<N, Node, std::void_t<typename StructKind<N>::Node>>
    : std::is_same<typename StructKind<N>::Node, Node> {};
template <class Node>
struct NodeIs {
    template <int N>
    using Kind = FirstLevelOfNode<N, Node>;
};

} // namespace brindle::detail

#endif
