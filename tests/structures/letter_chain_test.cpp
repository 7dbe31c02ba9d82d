/*
 * Checks the find-or-insert operations that keep node chains in ascending letter order, both
 * singly and doubly linked. Each call returns the head, which may be a new node, and reports the
 * node of the letter through a reference, so the returned head has to be carried into the next
 * call. Typed suites repeat the same checks for each node type, read the chain back as text and
 * free its nodes at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "brindle/nodes.h"
#include "structures/letter_chain.h"

namespace brindle::lib {
namespace {

template <class Node>
std::string Letters(const Node* head) {
    std::string letters;
    for (const Node* node = head; node != nullptr; node = node->Next) letters += static_cast<char>(node->Letter);
    return letters;
}

// Walks to the last node by Next, then back by Prior, so a wrong Prior link shows up as missing or
// misplaced letters. An empty chain gives an empty text.
template <class Node>
std::string LettersBackwards(const Node* head) {
    const Node* tail = head;
    while (tail != nullptr && tail->Next != nullptr) tail = tail->Next;
    std::string letters;
    for (const Node* node = tail; node != nullptr; node = node->Prior) letters += static_cast<char>(node->Letter);
    return letters;
}

// The exchange reads Next and moves head on before the old node is deleted, so no freed node is
// read.
template <class Node>
void Release(Node* head) {
    while (head != nullptr) delete std::exchange(head, head->Next);
}

// A chain C, X built through the operation itself.
template <class Node, class FindOrInsert>
Node* ChainCX(FindOrInsert findOrInsert) {
    // X goes in first, so C has to become the new head.
    Node* found = nullptr;
    Node* head = findOrInsert(nullptr, 'X', found);
    return findOrInsert(head, 'C', found);
}

// Fixes the node type, so that the template can be passed to ChainCX as a plain function pointer.
template <class Node>
Node* Single(Node* head, char letter, Node*& found) {
    return FindOrInsertNode(head, letter, found);
}
template <class Node>
Node* Double(Node* head, char letter, Node*& found) {
    return FindOrInsertDoubleNode(head, letter, found);
}

template <class Node>
class LetterChain : public ::testing::Test {};
using SinglyLinked = ::testing::Types<LetterNode, GroupNode, TableNode>;
// The trailing comma gives the macro an empty variadic argument, its place for an optional name
// generator.
TYPED_TEST_SUITE(LetterChain, SinglyLinked, );

TYPED_TEST(LetterChain, KeepsLettersAscending) {
    // The cases cover the middle, a new head, a new tail, and a letter already at the head or at
    // the tail.
    const struct {
        char letter;
        const char* after;
        char head;
    } cases[] = {{'M', "CMX", 'C'}, {'A', "ACX", 'A'}, {'Z', "CXZ", 'C'}, {'C', "CX", 'C'}, {'X', "CX", 'C'}};
    for (const auto& c : cases) {
        TypeParam* head = ChainCX<TypeParam>(Single<TypeParam>);
        TypeParam* found = nullptr;
        head = FindOrInsertNode(head, c.letter, found);
        EXPECT_EQ(Letters(head), c.after) << c.letter;
        EXPECT_EQ(head->Letter, c.head);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Letter, c.letter);
        Release(head);
    }
}

TYPED_TEST(LetterChain, FindsTheExistingNodeWithoutCreatingOne) {
    TypeParam* head = ChainCX<TypeParam>(Single<TypeParam>);
    TypeParam* found = nullptr;
    EXPECT_EQ(FindOrInsertNode(head, 'X', found), head);
    EXPECT_EQ(found, head->Next);
    Release(head);
}

TYPED_TEST(LetterChain, IgnoresLettersThatAreNotCapitals) {
    TypeParam* head = ChainCX<TypeParam>(Single<TypeParam>);
    // '@' and '[' are the characters just before 'A' and just after 'Z', and 0xC1 is 'A' (0x41)
    // with the top bit set.
    for (const char letter : {'m', ' ', '\0', '@', '[', static_cast<char>(0xC1)}) {
        TypeParam* untouched = head; // a marker the call must not overwrite
        TypeParam* found = untouched;
        EXPECT_EQ(FindOrInsertNode(head, letter, found), head);
        EXPECT_EQ(found, untouched);
        EXPECT_EQ(Letters(head), "CX");
    }
    // An empty chain stays empty too, and no node is reported.
    TypeParam* found = nullptr;
    EXPECT_EQ(FindOrInsertNode<TypeParam>(nullptr, 'a', found), nullptr);
    EXPECT_EQ(found, nullptr);
    Release(head);
}

template <class Node>
class DoubleLetterChain : public ::testing::Test {};
using DoublyLinked = ::testing::Types<DoubleGroupNode, DoubleTableNode>;
TYPED_TEST_SUITE(DoubleLetterChain, DoublyLinked, );

TYPED_TEST(DoubleLetterChain, KeepsPriorLinksRight) {
    // The orders insert at the front, in the middle and at the end. "BDACBE" repeats B, so six
    // calls must leave the five nodes ABCDE.
    for (const char* letters : {"MAZ", "ZMA", "AMZ", "XCM", "BDACBE"}) {
        TypeParam* head = nullptr;
        std::string sorted;
        for (const char* letter = letters; *letter != '\0'; ++letter) {
            TypeParam* found = nullptr;
            head = FindOrInsertDoubleNode(head, *letter, found);
            ASSERT_EQ(found->Letter, *letter);
            // The expected text takes each letter once, as the chain does.
            if (sorted.find(*letter) == std::string::npos) sorted += *letter;
        }
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Letters(head), sorted) << letters;
        EXPECT_EQ(head->Prior, nullptr);
        EXPECT_EQ(LettersBackwards(head), std::string(sorted.rbegin(), sorted.rend())) << letters;
        Release(head);
    }
}

TYPED_TEST(DoubleLetterChain, LinksANewHeadAndAMiddleNode) {
    TypeParam* head = ChainCX<TypeParam>(Double<TypeParam>);
    TypeParam* a = nullptr;
    TypeParam* m = nullptr;
    head = FindOrInsertDoubleNode(head, 'A', a);
    // M goes between C and X, so both its own Prior and that of X have to be set.
    head = FindOrInsertDoubleNode(head, 'M', m);
    ASSERT_EQ(Letters(head), "ACMX");
    TypeParam* c = head->Next;
    TypeParam* x = m->Next;
    EXPECT_EQ(head, a);
    EXPECT_EQ(a->Prior, nullptr);
    EXPECT_EQ(c->Prior, a);
    EXPECT_EQ(m->Prior, c);
    EXPECT_EQ(x->Prior, m);
    Release(head);
}

} // namespace
} // namespace brindle::lib
