// The five structure kinds differ only in how an item's two initials lead to
// the item chain that takes it. Each shape says that, and how to release a
// structure of its kind.
#pragma once

#include "brindle/nodes.h"
#include "brindle/release.hpp"
#include "core/handout.h"
#include "structures/letter_chain.h"

namespace brindle::lib {
// The item chain of the second initial below a first-level node: in its
// letter chain, or in its table (created on first use).
inline void*& ItemChainIn(LetterNode*& letters, char second) {
    LetterNode* node = nullptr;
    letters = FindOrInsertNode(letters, second, node);
    return node->Items;
}

inline void*& ItemChainIn(void**& table, char second) {
    if (table == nullptr) table = NewParts<void*>(BrindleTableSlots);
    return table[second - 'A'];
}

// Kinds 1, 2, 4 and 5: a first-level chain of Node, ascending by letter,
// with what Below names under each node.
template <class Node, auto Below, Node* (*FindOrInsert)(Node*, char, Node*&)>
struct ChainShape {
    using Root = Node*;

    static Root NewRoot() { return nullptr; }

    // Both initials are capitals A to Z.
    static void*& Anchor(Root& root, char first, char second) {
        Node* node = nullptr;
        root = FindOrInsert(root, first, node);
        return ItemChainIn(node->*Below, second);
    }

    template <class ItemT>
    static void Release(Root root) noexcept {
        brindle::detail::ReleaseNodeChain<ItemT, ReleaseHandout>(root);
    }
};

using Shape1 = ChainShape<GroupNode, &GroupNode::Letters, &FindOrInsertNode<GroupNode>>;
using Shape2 = ChainShape<TableNode, &TableNode::Table, &FindOrInsertNode<TableNode>>;
using Shape4 = ChainShape<DoubleGroupNode, &DoubleGroupNode::Letters, &FindOrInsertDoubleNode<DoubleGroupNode>>;
using Shape5 = ChainShape<DoubleTableNode, &DoubleTableNode::Table, &FindOrInsertDoubleNode<DoubleTableNode>>;

// Kind 3: a LetterTable of letter chains.
struct Shape3 {
    using Root = LetterNode**;

    static Root NewRoot() { return NewParts<LetterNode*>(BrindleTableSlots); }

    static void*& Anchor(Root& root, char first, char second) { return ItemChainIn(root[first - 'A'], second); }

    template <class ItemT>
    static void Release(Root root) noexcept {
        ReleaseStruct3<ItemT, ReleaseHandout>(root);
    }
};

// Calls visit(Shape{}) with the shape of structure kind 1 to 5; any other
// kind calls nothing.
template <class Visitor>
void VisitStructKind(int structKind, Visitor&& visit) {
    switch (structKind) {
    case 1: visit(Shape1{}); break;
    case 2: visit(Shape2{}); break;
    case 3: visit(Shape3{}); break;
    case 4: visit(Shape4{}); break;
    case 5: visit(Shape5{}); break;
    default: break;
    }
}

} // namespace brindle::lib
