#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "brindle/items.h"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"
#include "structures/letter_index.h"
#include "structures/shapes.h"

namespace brindle::lib {
namespace {

template <class Node>
std::string Letters(const Node* head) {
    std::string letters;
    for (const Node* node = head; node != nullptr; node = node->Next) letters += static_cast<char>(node->Letter);
    return letters;
}

template <class Node>
std::string LettersBackwards(const Node* head) {
    const Node* tail = head;
    while (tail != nullptr && tail->Next != nullptr) tail = tail->Next;
    std::string letters;
    for (const Node* node = tail; node != nullptr; node = node->Prior) letters += static_cast<char>(node->Letter);
    return letters;
}

std::size_t Slot(char letter) { return static_cast<std::size_t>(letter - 'A'); }

// Where a build links a chain of Node: the kind whose structure has it, the
// initials that lead through the node of a letter, and the chain's head.
// A first-level chain is its kind's root.
template <class Node>
struct ChainIn {
    static constexpr int Kind = StructKindOfNode<Node>::Number;
    static Initials At(char letter) { return {Slot(letter), 0}; }
    static Node* Head(Node* root) { return root; }
};
// LetterNode chains: kind 1's second level, below the node of A.
template <>
struct ChainIn<LetterNode> {
    static constexpr int Kind = 1;
    static Initials At(char letter) { return {0, Slot(letter)}; }
    static LetterNode* Head(GroupNode* root) { return root == nullptr ? nullptr : root->Letters; }
};

// Whether the item chain anchored at anchor hangs from node: its own, one of
// its LetterNode chain's, or the first slot of its ItemTable.
bool Holds(const LetterNode& node, void* const* anchor) { return &node.Items == anchor; }
template <class Node>
bool Holds(const Node& node, void* const* anchor) {
    using Kind = StructKindOfNode<Node>;
    if constexpr (Kind::Second == SecondLevel::LetterChain) {
        for (const LetterNode* letter = node.*Kind::Below; letter != nullptr; letter = letter->Next) {
            if (Holds(*letter, anchor)) return true;
        }
        return false;
    } else {
        return node.*Kind::Below == anchor;
    }
}

// A structure of nodes alone, grown as a build grows it: through its index.
template <class Node>
class Built {
    using Chain = ChainIn<Node>;

public:
    Built() = default;
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    ~Built() { Shape<Chain::Kind>::template Release<Item3>(root_); }

    // The node of letter in the chain, created and linked where there is
    // none: the node the anchor of its item chain hangs from.
    Node* Link(char letter) {
        void*& anchor = index_->Anchor(root_, Chain::At(letter));
        for (Node* node = Head(); node != nullptr; node = node->Next) {
            if (Holds(*node, &anchor)) return node;
        }
        return nullptr;
    }

    Node* Head() const { return Chain::Head(root_); }

private:
    typename Shape<Chain::Kind>::Root root_ = Shape<Chain::Kind>::NewRoot();
    // The index is held on the heap: on the stack, GCC follows the known
    // letters of a test through it and warns that a row may be read before
    // it is cleared, which it never is.
    std::unique_ptr<typename Shape<Chain::Kind>::Index> index_ = std::make_unique<typename Shape<Chain::Kind>::Index>();
};

// A chain C, X built through the index itself.
template <class Node>
void LinkCX(Built<Node>& built) {
    built.Link('X');
    built.Link('C');
}

template <class Node>
class LetterChain : public ::testing::Test {};
using SinglyLinked = ::testing::Types<LetterNode, GroupNode, TableNode>;
TYPED_TEST_SUITE(LetterChain, SinglyLinked, );

TYPED_TEST(LetterChain, KeepsLettersAscending) {
    const struct {
        char letter;
        const char* after;
        char head;
    } cases[] = {{'M', "CMX", 'C'}, {'A', "ACX", 'A'}, {'Z', "CXZ", 'C'}, {'C', "CX", 'C'}, {'X', "CX", 'C'}};
    for (const auto& c : cases) {
        Built<TypeParam> built;
        LinkCX(built);
        const TypeParam* found = built.Link(c.letter);
        EXPECT_EQ(Letters(built.Head()), c.after) << c.letter;
        EXPECT_EQ(built.Head()->Letter, c.head);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Letter, c.letter);
    }
}

TYPED_TEST(LetterChain, FindsTheExistingNodeWithoutCreatingOne) {
    Built<TypeParam> built;
    LinkCX(built);
    TypeParam* head = built.Head();
    TypeParam* found = built.Link('X');
    EXPECT_EQ(built.Head(), head);
    EXPECT_EQ(found, head->Next);
    EXPECT_EQ(Letters(head), "CX");
}

// Initials are capitals A to Z: any other first or second letter files
// nothing, and at is left as it was.
TEST(InitialsOf, RefusesLettersThatAreNotCapitals) {
    for (const char letter : {'m', ' ', '\0', '@', '[', static_cast<char>(0xC1), 'a'}) {
        for (const std::string& id : {std::string(1, letter) + "lice Blue", std::string("Alice ") + letter + "lue"}) {
            const Initials untouched{7, 11}; // a marker the call must not overwrite
            Initials at = untouched;
            EXPECT_FALSE(InitialsOf(id, id.find(' '), at)) << '"' << id << '"';
            EXPECT_EQ(at.first, untouched.first);
            EXPECT_EQ(at.second, untouched.second);
        }
    }
    Initials at{};
    ASSERT_TRUE(InitialsOf("Alice Zed", 5, at));
    EXPECT_EQ(at.first, 0U);
    EXPECT_EQ(at.second, 25U);
}

template <class Node>
class DoubleLetterChain : public ::testing::Test {};
using DoublyLinked = ::testing::Types<DoubleGroupNode, DoubleTableNode>;
TYPED_TEST_SUITE(DoubleLetterChain, DoublyLinked, );

TYPED_TEST(DoubleLetterChain, KeepsPriorLinksRight) {
    for (const char* letters : {"MAZ", "ZMA", "AMZ", "XCM", "BDACBE"}) {
        Built<TypeParam> built;
        std::string sorted;
        for (const char* letter = letters; *letter != '\0'; ++letter) {
            const TypeParam* found = built.Link(*letter);
            ASSERT_NE(found, nullptr);
            ASSERT_EQ(found->Letter, *letter);
            if (sorted.find(*letter) == std::string::npos) sorted += *letter;
        }
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Letters(built.Head()), sorted) << letters;
        EXPECT_EQ(built.Head()->Prior, nullptr);
        EXPECT_EQ(LettersBackwards(built.Head()), std::string(sorted.rbegin(), sorted.rend())) << letters;
    }
}

TYPED_TEST(DoubleLetterChain, LinksANewHeadAndAMiddleNode) {
    Built<TypeParam> built;
    LinkCX(built);
    TypeParam* a = built.Link('A');
    TypeParam* m = built.Link('M');
    TypeParam* head = built.Head();
    ASSERT_EQ(Letters(head), "ACMX");
    TypeParam* c = head->Next;
    TypeParam* x = m->Next;
    EXPECT_EQ(head, a);
    EXPECT_EQ(a->Prior, nullptr);
    EXPECT_EQ(c->Prior, a);
    EXPECT_EQ(m->Prior, c);
    EXPECT_EQ(x->Prior, m);
}

} // namespace
} // namespace brindle::lib
