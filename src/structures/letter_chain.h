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
    LinkAfter(head, before, node);
    node->Prior = before;
    if (node->Next != nullptr) node->Next->Prior = node;
}

} // namespace brindle::lib
