// Releasing what the library hands out, each part with the form it was
// allocated with: records, sub-records and nodes with delete, texts and
// tables with delete[]. Every function accepts null and partly filled
// records or structures (null fields are skipped), and never throws.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_RELEASE_HPP)
#define BRINDLE_RELEASE_HPP

#include <type_traits>

#include "brindle.h"
#include "brindle/item_types.hpp"

namespace brindle {

namespace detail {
// What the third field of each record type owns.
inline void ReleaseOwnedParts(Item1& item) noexcept { delete[] item.Clock; }
inline void ReleaseOwnedParts(Item2& item) noexcept { delete item.Clock; }
inline void ReleaseOwnedParts(Item3&) noexcept {}
inline void ReleaseOwnedParts(Item4& item) noexcept { delete[] item.Calendar; }
inline void ReleaseOwnedParts(Item5& item) noexcept { delete item.Calendar; }
inline void ReleaseOwnedParts(Item6&) noexcept {}
inline void ReleaseOwnedParts(Item7& item) noexcept { delete item.Calendar; }
inline void ReleaseOwnedParts(Item8&) noexcept {}
inline void ReleaseOwnedParts(Item9& item) noexcept {
    if (item.Calendar != nullptr) delete[] item.Calendar->Month;
    delete item.Calendar;
}
inline void ReleaseOwnedParts(Item10& item) noexcept { delete[] item.Calendar.Month; }
} // namespace detail

// One item (Item1 ... Item10) and everything it owns: the Id text, then the
// owned text or sub-record of its third field, then the record. Next is not
// followed.
template <class ItemT, std::enable_if_t<(ItemNumber<ItemT> > 0), int> = 0>
void ReleaseItem(ItemT* item) noexcept {
    if (item == nullptr) return;
    delete[] item->Id;
    detail::ReleaseOwnedParts(*item);
    delete item;
}

// An item chain, following Next.
template <class ItemT>
void ReleaseItemChain(ItemT* head) noexcept {
    while (head != nullptr) {
        ItemT* next = head->Next;
        ReleaseItem(head);
        head = next;
    }
}

// A LetterNode chain with the item chains below it.
template <class ItemT>
void ReleaseLetterChain(LetterNode* head) noexcept {
    while (head != nullptr) {
        LetterNode* next = head->Next;
        ReleaseItemChain(static_cast<ItemT*>(head->Items));
        delete head;
        head = next;
    }
}

// A 26-slot ItemTable with the item chains in its slots.
template <class ItemT>
void ReleaseItemTable(void** table) noexcept {
    if (table == nullptr) return;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        ReleaseItemChain(static_cast<ItemT*>(table[slot]));
    }
    delete[] table;
}

namespace detail {
template <class ItemT>
void ReleaseBelowNode(GroupNode& node) noexcept {
    ReleaseLetterChain<ItemT>(node.Letters);
}
template <class ItemT>
void ReleaseBelowNode(DoubleGroupNode& node) noexcept {
    ReleaseLetterChain<ItemT>(node.Letters);
}
template <class ItemT>
void ReleaseBelowNode(TableNode& node) noexcept {
    ReleaseItemTable<ItemT>(node.Table);
}
template <class ItemT>
void ReleaseBelowNode(DoubleTableNode& node) noexcept {
    ReleaseItemTable<ItemT>(node.Table);
}

template <class ItemT, class Node>
void ReleaseNodeChain(Node* head) noexcept {
    while (head != nullptr) {
        Node* next = head->Next;
        ReleaseBelowNode<ItemT>(*head);
        delete head;
        head = next;
    }
}
} // namespace detail

// Whole structures, by kind; ItemT is the item type the structure was built of.
template <class ItemT>
void ReleaseStruct1(GroupNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT>(root);
}
template <class ItemT>
void ReleaseStruct2(TableNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT>(root);
}
template <class ItemT>
void ReleaseStruct3(LetterNode** root) noexcept {
    if (root == nullptr) return;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        ReleaseLetterChain<ItemT>(root[slot]);
    }
    delete[] root;
}
template <class ItemT>
void ReleaseStruct4(DoubleGroupNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT>(root);
}
template <class ItemT>
void ReleaseStruct5(DoubleTableNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT>(root);
}

// The same, for an item type and structure kind known only at run time. A
// number outside the valid range releases nothing.
inline void ReleaseItem(int itemType, void* item) noexcept {
    VisitItemType(itemType, [item](auto tag) {
        using ItemT = typename decltype(tag)::type;
        ReleaseItem(static_cast<ItemT*>(item));
    });
}

inline void ReleaseStruct(int structKind, int itemType, void* root) noexcept {
    VisitItemType(itemType, [structKind, root](auto tag) {
        using ItemT = typename decltype(tag)::type;
        switch (structKind) {
        case 1: ReleaseStruct1<ItemT>(static_cast<GroupNode*>(root)); break;
        case 2: ReleaseStruct2<ItemT>(static_cast<TableNode*>(root)); break;
        case 3: ReleaseStruct3<ItemT>(static_cast<LetterNode**>(root)); break;
        case 4: ReleaseStruct4<ItemT>(static_cast<DoubleGroupNode*>(root)); break;
        case 5: ReleaseStruct5<ItemT>(static_cast<DoubleTableNode*>(root)); break;
        default: break;
        }
    });
}

} // namespace brindle

#endif
