// The five structure kinds differ only in how an item's two initials lead to
// the item chain that takes it, which their description in
// brindle/struct_kinds.hpp tells: the shape of a kind finds that chain, and
// starts and releases a structure of the kind.
#pragma once

#include "brindle/nodes.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/handout.h"
#include "structures/letter_chain.h"

namespace brindle::lib {

// The item chain of the second initial below a first-level part: in its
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

template <int Kind>
struct Shape {
    using KindEntry = StructKind<Kind>;
    using Root = typename KindEntry::Root;

    // Kind 3 starts with its LetterTable, the others with an empty chain.
    static Root NewRoot() {
        if constexpr (KindEntry::First == FirstLevel::LetterTable) {
            return NewParts<LetterNode*>(BrindleTableSlots);
        } else {
            return nullptr;
        }
    }

    // Both initials are capitals A to Z.
    static void*& Anchor(Root& root, char first, char second) {
        if constexpr (KindEntry::First == FirstLevel::LetterTable) {
            return ItemChainIn(root[first - 'A'], second);
        } else {
            typename KindEntry::Node* node = nullptr;
            if constexpr (KindEntry::First == FirstLevel::DoubleChain) {
                root = FindOrInsertDoubleNode(root, first, node);
            } else {
                root = FindOrInsertNode(root, first, node);
            }
            return ItemChainIn(node->*KindEntry::Below, second);
        }
    }

    template <class ItemT>
    static void Release(Root root) noexcept {
        ReleaseStruct<Kind, ItemT, ReleaseHandout>(root);
    }
};

} // namespace brindle::lib
