// The parts of one structure being built, found by an item's initials at
// once instead of along their chains: the first-level node of each first
// initial and, where the second level is a chain, the LetterNode of each
// pair. The nodes are linked exactly where walking the chains would link
// them: after the node of the nearest smaller letter there is.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "brindle/item_texts.hpp"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"
#include "structures/letter_chain.h"
#include "structures/null_slots.h"

namespace brindle::lib {

// An item's two initials as table slots, 0 for A to 25 for Z.
struct Initials {
    std::size_t first;
    std::size_t second;
};

// Sets at to the initials of id, its first character and the one after its
// first space, where both are capitals A to Z; false (at unset) otherwise.
// (A result through an out-parameter: a returned std::optional was copied
// through memory, a byte stored and read back wider, on every draw.)
// space: where id's first space is (npos for none).
inline bool InitialsOf(std::string_view id, std::size_t space, Initials& at) {
    if (id.empty() || space == std::string_view::npos || space + 1 >= id.size()) return false;
    const char first = id.front();
    const char second = id[space + 1];
    if (!IsCapitalLetter(first) || !IsCapitalLetter(second)) return false;
    at = Initials{static_cast<std::size_t>(first - 'A'), static_cast<std::size_t>(second - 'A')};
    return true;
}

template <int Kind>
class LetterIndex {
    using KindEntry = StructKind<Kind>;
    static constexpr bool TableRoot = KindEntry::First == FirstLevel::LetterTable;
    static constexpr bool LetterChains = KindEntry::Second == SecondLevel::LetterChain;

public:
    using Root = typename KindEntry::Root;

    // An empty structure's index; kind 3's root is its empty LetterTable.
    LetterIndex() {
        if constexpr (!TableRoot) NullSlots(first_);
    }
    LetterIndex(const LetterIndex&) = delete;
    LetterIndex& operator=(const LetterIndex&) = delete;

    // The head of the item chain of these initials: null while it is empty.
    void* Chain(Root root, Initials at) const {
        if constexpr (TableRoot) {
            return root[at.first] == nullptr ? nullptr : ItemsOf(second_[at.first][at.second]);
        } else {
            const auto* node = first_[at.first];
            if (node == nullptr) return nullptr;
            if constexpr (LetterChains) {
                return ItemsOf(second_[at.first][at.second]);
            } else {
                return (node->*KindEntry::Below)[at.second];
            }
        }
    }

    // Where the item chain of these initials is anchored, its nodes (and
    // table) created and linked on the way, the first level's first. A
    // failed allocation leaves what is linked as it was.
    void*& Anchor(Root& root, Initials at) {
        if constexpr (TableRoot) {
            if (root[at.first] == nullptr) ClearRow(at.first);
            return SecondNode(root[at.first], at)->Items;
        } else {
            auto* node = FirstNode(root, at.first);
            auto& below = node->*KindEntry::Below;
            if constexpr (LetterChains) {
                return SecondNode(below, at)->Items;
            } else {
                if (below == nullptr) below = NewTable<void>();
                return below[at.second];
            }
        }
    }

private:
    static void* ItemsOf(const LetterNode* node) { return node == nullptr ? nullptr : node->Items; }

    // The nearest node before slot among row[0, slot), or null.
    template <class Node>
    static Node* Before(Node* const* row, std::size_t slot) {
        while (slot > 0) {
            if (Node* node = row[--slot]) return node;
        }
        return nullptr;
    }

    static char Letter(std::size_t slot) { return static_cast<char>('A' + slot); }

    void ClearRow(std::size_t first) { NullSlots(second_[first]); }

    template <class Node>
    Node* FirstNode(Node*& root, std::size_t slot) {
        if (first_[slot] != nullptr) return first_[slot];
        Node* node = NewNode<Node>(Letter(slot));
        if constexpr (KindEntry::First == FirstLevel::DoubleChain) {
            LinkDoubleAfter(root, Before(first_, slot), node);
        } else {
            LinkAfter(root, Before(first_, slot), node);
        }
        if constexpr (LetterChains) ClearRow(slot);
        return first_[slot] = node;
    }

    LetterNode* SecondNode(LetterNode*& head, Initials at) {
        LetterNode** row = second_[at.first];
        if (row[at.second] != nullptr) return row[at.second];
        LetterNode* node = NewNode<LetterNode>(Letter(at.second));
        LinkAfter(head, Before(row, at.second), node);
        return row[at.second] = node;
    }

    // The first-level node of a chain kind's entry; kind 3 keeps no such.
    template <class Entry, class = void>
    struct FirstNodeOf {
        using Type = LetterNode;
    };
    template <class Entry>
    struct FirstNodeOf<Entry, std::void_t<typename Entry::Node>> {
        using Type = typename Entry::Node;
    };
    using FirstPart = typename FirstNodeOf<KindEntry>::Type*;
    struct NoRows {};
    using SecondParts = std::conditional_t<LetterChains, LetterNode* [BrindleTableSlots][BrindleTableSlots], NoRows>;

    // Slot k of first_ holds the node of letter k or null; a row of second_
    // is cleared when its first-level part comes into being, before that it
    // is never read.
    FirstPart first_[TableRoot ? 1 : BrindleTableSlots];
    SecondParts second_;
};

} // namespace brindle::lib
