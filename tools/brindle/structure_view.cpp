#include "structure_view.h"

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"

namespace brindle::viewer {
namespace {

template <class ItemT>
std::vector<ItemView> ItemChain(const void* head) {
    std::vector<ItemView> items;
    for (auto item = static_cast<const ItemT*>(head); item != nullptr; item = item->Next) {
        items.push_back(ViewItem(*item));
    }
    return items;
}

template <class ItemT>
std::vector<SecondLevel> LetterChain(const LetterNode* head) {
    std::vector<SecondLevel> levels;
    for (auto node = head; node != nullptr; node = node->Next) {
        levels.push_back({static_cast<char>(node->Letter), ItemChain<ItemT>(node->Items)});
    }
    return levels;
}

template <class ItemT>
std::vector<SecondLevel> TableSlots(void* const* table) {
    std::vector<SecondLevel> levels;
    if (table == nullptr) return levels;
    for (std::size_t slot = 0; slot < BrindleTableSlots; ++slot) {
        if (table[slot] != nullptr) levels.push_back({SlotLetter(slot), ItemChain<ItemT>(table[slot])});
    }
    return levels;
}

template <class ItemT>
std::vector<SecondLevel> Below(const GroupNode& node) {
    return LetterChain<ItemT>(node.Letters);
}
template <class ItemT>
std::vector<SecondLevel> Below(const DoubleGroupNode& node) {
    return LetterChain<ItemT>(node.Letters);
}
template <class ItemT>
std::vector<SecondLevel> Below(const TableNode& node) {
    return TableSlots<ItemT>(node.Table);
}
template <class ItemT>
std::vector<SecondLevel> Below(const DoubleTableNode& node) {
    return TableSlots<ItemT>(node.Table);
}

bool LacksTable(const GroupNode&) { return false; }
bool LacksTable(const DoubleGroupNode&) { return false; }
bool LacksTable(const TableNode& node) { return node.Table == nullptr; }
bool LacksTable(const DoubleTableNode& node) { return node.Table == nullptr; }

template <class Node>
constexpr bool IsDoublyLinked = false;
template <>
constexpr bool IsDoublyLinked<DoubleGroupNode> = true;
template <>
constexpr bool IsDoublyLinked<DoubleTableNode> = true;

template <class Node>
PriorLink PriorOf(const Node& node, const std::vector<const Node*>& chain) {
    if (node.Prior == nullptr) return {PriorLink::To::Null, 0};
    for (std::size_t k = 0; k < chain.size(); ++k) {
        if (chain[k] == node.Prior) return {PriorLink::To::Node, k};
    }
    return {PriorLink::To::Elsewhere, 0};
}

template <class ItemT, class Node>
std::vector<FirstLevel> NodeChain(const Node* head) {
    std::vector<const Node*> chain;
    for (auto node = head; node != nullptr; node = node->Next) chain.push_back(node);

    std::vector<FirstLevel> levels;
    for (const Node* node : chain) {
        FirstLevel level;
        level.letter = static_cast<char>(node->Letter);
        if constexpr (IsDoublyLinked<Node>) level.prior = PriorOf(*node, chain);
        level.tableNull = LacksTable(*node);
        level.below = Below<ItemT>(*node);
        levels.push_back(std::move(level));
    }
    return levels;
}

template <class ItemT>
std::vector<FirstLevel> LetterTableSlots(LetterNode* const* table) {
    std::vector<FirstLevel> levels;
    if (table == nullptr) return levels;
    for (std::size_t slot = 0; slot < BrindleTableSlots; ++slot) {
        if (table[slot] == nullptr) continue;
        FirstLevel level;
        level.letter = SlotLetter(slot);
        level.below = LetterChain<ItemT>(table[slot]);
        levels.push_back(std::move(level));
    }
    return levels;
}

template <class ItemT>
std::vector<FirstLevel> FirstLevelOf(int structKind, const void* root) {
    switch (structKind) {
    case 1: return NodeChain<ItemT>(static_cast<const GroupNode*>(root));
    case 2: return NodeChain<ItemT>(static_cast<const TableNode*>(root));
    case 3: return LetterTableSlots<ItemT>(static_cast<LetterNode* const*>(root));
    case 4: return NodeChain<ItemT>(static_cast<const DoubleGroupNode*>(root));
    default: return NodeChain<ItemT>(static_cast<const DoubleTableNode*>(root));
    }
}

const char* FirstForm(int structKind) {
    static const char* const forms[] = {"GroupNode", "TableNode", "LetterTable", "DoubleGroupNode", "DoubleTableNode"};
    return forms[structKind - 1];
}

} // namespace

std::optional<StructureView> ViewStructure(int structKind, int itemType, const void* root) {
    if (structKind < 1 || structKind > 5) return std::nullopt;
    StructureView view;
    view.kind = structKind;
    view.itemType = itemType;
    view.firstForm = FirstForm(structKind);
    view.firstIsTable = structKind == 3;
    view.secondIsTable = structKind == 2 || structKind == 5;
    view.secondForm = view.secondIsTable ? "ItemTable" : "LetterNode";
    view.doublyLinked = structKind == 4 || structKind == 5;
    const bool known = VisitItemType(itemType, [&view, structKind, root](auto tag) {
        view.first = FirstLevelOf<typename decltype(tag)::type>(structKind, root);
    });
    if (!known) return std::nullopt;
    for (const FirstLevel& level : view.first) {
        for (const SecondLevel& second : level.below) view.itemCount += second.items.size();
    }
    return view;
}

} // namespace brindle::viewer
