// Chains of letter nodes kept in ascending letter order.
#pragma once

#include "brindle/item_texts.hpp"
#include "core/handout.h"

namespace brindle::lib {

template <class Node>
Node* NewNode(char letter) {
    Node* node = NewPart<Node>();
    node->Letter = static_cast<signed char>(letter);
    return node;
}

// The last node whose letter is smaller than letter, or null if none is.
template <class Node>
Node* LastBefore(Node* head, char letter) {
    const auto key = static_cast<signed char>(letter);
    Node* before = nullptr;
    for (Node* node = head; node != nullptr && node->Letter < key; node = node->Next) before = node;
    return before;
}

template <class Node>
Node* FindNode(Node* head, char letter) {
    const auto key = static_cast<signed char>(letter);
    for (Node* node = head; node != nullptr; node = node->Next) {
        if (node->Letter == key) return node;
    }
    return nullptr;
}

// Writes the node for letter to found, creating one if the chain has none.
// Returns the created node, still to be linked, or null when there is nothing
// to link: the letter is not a capital (found is then left unwritten) or its
// node exists. The node is created before the chain is touched.
template <class Node>
Node* FindOrCreate(Node* head, char letter, Node*& found) {
    if (!IsCapitalLetter(letter)) return nullptr;
    if (Node* existing = FindNode(head, letter)) {
        found = existing;
        return nullptr;
    }
    Node* node = NewNode<Node>(letter);
    found = node;
    return node;
}

// Links node into a singly linked chain at head right after before, or as
// the new head where before is null.
template <class Node>
void LinkAfter(Node*& head, Node* before, Node* node) {
    Node*& link = before == nullptr ? head : before->Next;
    node->Next = link;
    link = node;
}

// The same for a doubly linked chain, keeping every Prior right.
template <class Node>
void LinkDoubleAfter(Node*& head, Node* before, Node* node) {
    Node* after = before == nullptr ? head : before->Next;
    node->Prior = before;
    node->Next = after;
    if (after != nullptr) after->Prior = node;
    (before == nullptr ? head : before->Next) = node;
}

// Sets found to the node for letter in a singly linked chain, creating and
// linking one in order if there is none, and returns the chain's head. A
// letter that is not a capital changes nothing and leaves found unwritten.
// A failed allocation leaves the chain as it was.
template <class Node>
Node* FindOrInsertNode(Node* head, char letter, Node*& found) {
    Node* node = FindOrCreate(head, letter, found);
    if (node != nullptr) LinkAfter(head, LastBefore(head, letter), node);
    return head;
}

// The same for a doubly linked chain, keeping every Prior right.
template <class Node>
Node* FindOrInsertDoubleNode(Node* head, char letter, Node*& found) {
    Node* node = FindOrCreate(head, letter, found);
    if (node != nullptr) LinkDoubleAfter(head, LastBefore(head, letter), node);
    return head;
}

} // namespace brindle::lib
