// The walk of brindle/walk.hpp: each level in its own loop, each link
// followed only once the visitor has seen the part it leaves.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_WALK_HPP)
#define BRINDLE_DETAIL_WALK_HPP

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle {
namespace detail {

// Slot must be 0 to 25: slot 0 gives 'A', slot 2 gives 'C', slot 25 gives 'Z'.
inline char SlotLetter(int slot) { return static_cast<char>('A' + slot); }

// The head arrives untyped from LetterNode.Items or a table slot, so ItemT must be the record type
// the chain was built of; the cast cannot check it. Numbering restarts at 1 for each chain, and a
// null head calls nothing and returns true.
template <class ItemT, class Visitor>
bool WalkItemChain(const void* head, Visitor& visitor) {
    int index = 1;
    for (auto* item = static_cast<const ItemT*>(head); item != nullptr; item = item->Next, ++index) {
        // Next is read only after this call returns true, so a visitor that refuses an item it has
        // met before ends a looped chain. The item must still be alive then.
        if (!visitor.Item(*item, index)) return false;
    }
    return true;
}

template <class ItemT, class Visitor>
bool WalkLetterChain(const LetterNode* head, Visitor& visitor) {
    const LetterNode* previous = nullptr;
    for (const LetterNode* node = head; node != nullptr; previous = node, node = node->Next) {
        // The || keeps the items of a refused node from being touched. The first node gets a null
        // previous.
        if (!visitor.SecondLevelNode(*node, previous) || !WalkItemChain<ItemT>(node->Items, visitor)) return false;
    }
    return true;
}

template <class ItemT, class Visitor>
bool WalkItemTable(void* const* table, Visitor& visitor) {
    // A null table counts as an empty level, so the walk goes on with the next first-level node.
    if (table == nullptr) return true;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        if (table[slot] == nullptr) continue;
        if (!visitor.SecondLevelSlot(SlotLetter(slot)) || !WalkItemChain<ItemT>(table[slot], visitor)) return false;
    }
    return true;
}

template <class ItemT, class Visitor>
bool WalkSecondLevel(const LetterNode* letters, Visitor& visitor) {
    return WalkLetterChain<ItemT>(letters, visitor);
}
// The type of the node's Below member picks between this overload and the one for letter chains.
template <class ItemT, class Visitor>
bool WalkSecondLevel(void* const* table, Visitor& visitor) {
    return WalkItemTable<ItemT>(table, visitor);
}

template <class Kind, class ItemT, class Visitor>
bool WalkFirstLevel(typename Kind::ReadRoot root, Visitor& visitor) {
    if constexpr (Kind::First == FirstLevel::LetterTable) {
        // The visitor is handed the root even when it is null, whereas a null root of a chain kind
        // leads to no call at all.
        if (!visitor.LetterTable(root)) return false;
        if (root == nullptr) return true;
        for (int slot = 0; slot < BrindleTableSlots; ++slot) {
            if (root[slot] == nullptr) continue;
            if (!visitor.FirstLevelSlot(SlotLetter(slot)) || !WalkLetterChain<ItemT>(root[slot], visitor)) {
                return false;
            }
        }
        return true;
    } else {
        using Node = typename Kind::Node;
        const Node* previous = nullptr;
        for (const Node* node = root; node != nullptr; previous = node, node = node->Next) {
            if (!visitor.FirstLevelNode(*node, previous) || !WalkSecondLevel<ItemT>(node->*Kind::Below, visitor)) {
                return false;
            }
        }
        return true;
    }
}

} // namespace detail

template <int Kind, class ItemT, class Visitor>
bool WalkStruct(typename StructKind<Kind>::ReadRoot root, Visitor& visitor) {
    return detail::WalkFirstLevel<StructKind<Kind>, ItemT>(root, visitor);
}

template <class Visitor>
bool WalkStruct(int structKind, int itemType, const void* root, Visitor& visitor) {
    // Stays false when either number is out of range, so the caller cannot tell that from a
    // visitor that stopped the walk.
    bool walked = false;
    VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        VisitStructKind(structKind, [&](auto kind) {
            using Kind = decltype(kind);
            walked = WalkStruct<Kind::Number, ItemT>(static_cast<typename Kind::ReadRoot>(root), visitor);
        });
    });
    return walked;
}

} // namespace brindle

#endif
