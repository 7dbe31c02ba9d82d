// The node records and tables cross the library boundary: pin their layout
// to the byte for both pointer widths.
#include <cstddef>
#include <type_traits>

#include "brindle/nodes.h"

namespace brindle::lib {
namespace {

constexpr std::size_t P = sizeof(void*);

// What the node holds, its letter, then its links, each in natural alignment.
template <class Node>
constexpr bool SingleNode() {
    return std::is_trivial_v<Node> && sizeof(Node::Letter) == 1 && offsetof(Node, Letter) == P &&
           offsetof(Node, Next) == 2 * P && sizeof(Node) == 3 * P;
}

template <class Node>
constexpr bool DoubleNode() {
    return std::is_trivial_v<Node> && sizeof(Node::Letter) == 1 && offsetof(Node, Letter) == P &&
           offsetof(Node, Next) == 2 * P && offsetof(Node, Prior) == 3 * P && sizeof(Node) == 4 * P;
}

static_assert(SingleNode<LetterNode>() && offsetof(LetterNode, Items) == 0);
static_assert(SingleNode<GroupNode>() && offsetof(GroupNode, Letters) == 0);
static_assert(SingleNode<TableNode>() && offsetof(TableNode, Table) == 0);
static_assert(DoubleNode<DoubleGroupNode>() && offsetof(DoubleGroupNode, Letters) == 0);
static_assert(DoubleNode<DoubleTableNode>() && offsetof(DoubleTableNode, Table) == 0);
static_assert(P != 4 || (sizeof(LetterNode) == 12 && sizeof(DoubleGroupNode) == 16));

static_assert(sizeof(ItemTable) == 26 * P && sizeof(LetterTable) == 26 * P);
static_assert(std::is_signed_v<decltype(LetterNode::Letter)>);

} // namespace
} // namespace brindle::lib
