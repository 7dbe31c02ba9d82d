// Chains of letter nodes kept in ascending letter order.
#pragma once

#include "core/handout.h"

namespace brindle::lib {

template <class Node>
Node* NewNode(char letter) {
    Node* node = NewPart<Node>();
    node->Letter = static_cast<signed char>(letter);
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

} // namespace brindle::lib
