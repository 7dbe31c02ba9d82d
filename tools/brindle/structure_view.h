// A structure read level by level, as the printers show it: the first level
// (a node chain or the LetterTable's used slots), below each entry the second
// level (a LetterNode chain or an ItemTable's used slots), below each of
// those the item chain in its order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "item_view.h"

namespace brindle::viewer {

// Where a doubly linked node's Prior points.
struct PriorLink {
    enum class To { Null, Node, Elsewhere }; // Elsewhere: not a node of the chain
    To to = To::Null;
    std::size_t index = 0; // position in the first-level chain, for To::Node
};

// A LetterNode or a used ItemTable slot, with its item chain.
struct SecondLevel {
    char letter = 0;
    std::vector<ItemView> items;
};

// A first-level node or a used LetterTable slot.
struct FirstLevel {
    char letter = 0;
    std::optional<PriorLink> prior; // doubly linked kinds only
    bool tableNull = false;         // a TableNode without its ItemTable
    std::vector<SecondLevel> below;
};

struct StructureView {
    int kind = 0;
    int itemType = 0;
    std::string firstForm;     // GroupNode, TableNode, LetterTable, DoubleGroupNode, DoubleTableNode
    std::string secondForm;    // LetterNode or ItemTable
    bool firstIsTable = false; // kind 3: the root is a LetterTable
    bool secondIsTable = false;
    bool doublyLinked = false;
    std::vector<FirstLevel> first;
    std::size_t itemCount = 0;
};

// Reads a structure of kind 1 to 5 built of items of type 1 to 10; nullopt
// for numbers outside those ranges.
std::optional<StructureView> ViewStructure(int structKind, int itemType, const void* root);

// The letter of table slot k.
inline char SlotLetter(std::size_t slot) { return static_cast<char>('A' + slot); }
inline std::size_t LetterSlot(char letter) { return static_cast<std::size_t>(letter - 'A'); }

} // namespace brindle::viewer
