// Releasing what the library hands out, each part with the form it was
// allocated with: records, sub-records and nodes with delete, texts and
// tables with delete[]. Every function accepts null and partly filled
// records or structures (null fields are skipped), and never throws. On
// Windows every part comes from the C runtime of the module that asked for
// it, so that module's own delete and delete[] release it.
//
// Each function takes the way parts are released as its Release parameter:
// DeleteParts, this program's delete and delete[], unless named otherwise.
// Any type with the two static members of DeleteParts serves, for instance
// one that gives each part to HeapFree.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_RELEASE_HPP)
#define BRINDLE_RELEASE_HPP

#include <type_traits>

#include "brindle.h"
#include "brindle/item_types.hpp"

namespace brindle {

// Records, sub-records and nodes with delete; texts and tables with delete[].
struct DeleteParts {
    template <class T>
    static void Single(T* part) noexcept {
        delete part;
    }
    template <class T>
    static void Array(T* parts) noexcept {
        delete[] parts;
    }
};

namespace detail {
// What the third field of each record type owns.
template <class Release>
void ReleaseOwnedParts(Item1& item) noexcept {
    Release::Array(item.Clock);
}
template <class Release>
void ReleaseOwnedParts(Item2& item) noexcept {
    Release::Single(item.Clock);
}
template <class Release>
void ReleaseOwnedParts(Item3&) noexcept {}
template <class Release>
void ReleaseOwnedParts(Item4& item) noexcept {
    Release::Array(item.Calendar);
}
template <class Release>
void ReleaseOwnedParts(Item5& item) noexcept {
    Release::Single(item.Calendar);
}
template <class Release>
void ReleaseOwnedParts(Item6&) noexcept {}
template <class Release>
void ReleaseOwnedParts(Item7& item) noexcept {
    Release::Single(item.Calendar);
}
template <class Release>
void ReleaseOwnedParts(Item8&) noexcept {}
template <class Release>
void ReleaseOwnedParts(Item9& item) noexcept {
    if (item.Calendar != nullptr) Release::Array(item.Calendar->Month);
    Release::Single(item.Calendar);
}
template <class Release>
void ReleaseOwnedParts(Item10& item) noexcept {
    Release::Array(item.Calendar.Month);
}
} // namespace detail

// One item (Item1 ... Item10) and everything it owns: the Id text, then the
// owned text or sub-record of its third field, then the record. Next is not
// followed.
template <class ItemT, class Release = DeleteParts, std::enable_if_t<(ItemNumber<ItemT> > 0), int> = 0>
void ReleaseItem(ItemT* item) noexcept {
    if (item == nullptr) return;
    Release::Array(item->Id);
    detail::ReleaseOwnedParts<Release>(*item);
    Release::Single(item);
}

// An item chain, following Next.
template <class ItemT, class Release = DeleteParts>
void ReleaseItemChain(ItemT* head) noexcept {
    while (head != nullptr) {
        ItemT* next = head->Next;
        ReleaseItem<ItemT, Release>(head);
        head = next;
    }
}

// A LetterNode chain with the item chains below it.
template <class ItemT, class Release = DeleteParts>
void ReleaseLetterChain(LetterNode* head) noexcept {
    while (head != nullptr) {
        LetterNode* next = head->Next;
        ReleaseItemChain<ItemT, Release>(static_cast<ItemT*>(head->Items));
        Release::Single(head);
        head = next;
    }
}

// A 26-slot ItemTable with the item chains in its slots.
template <class ItemT, class Release = DeleteParts>
void ReleaseItemTable(void** table) noexcept {
    if (table == nullptr) return;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        ReleaseItemChain<ItemT, Release>(static_cast<ItemT*>(table[slot]));
    }
    Release::Array(table);
}

namespace detail {
template <class ItemT, class Release>
void ReleaseBelowNode(GroupNode& node) noexcept {
    ReleaseLetterChain<ItemT, Release>(node.Letters);
}
template <class ItemT, class Release>
void ReleaseBelowNode(DoubleGroupNode& node) noexcept {
    ReleaseLetterChain<ItemT, Release>(node.Letters);
}
template <class ItemT, class Release>
void ReleaseBelowNode(TableNode& node) noexcept {
    ReleaseItemTable<ItemT, Release>(node.Table);
}
template <class ItemT, class Release>
void ReleaseBelowNode(DoubleTableNode& node) noexcept {
    ReleaseItemTable<ItemT, Release>(node.Table);
}

template <class ItemT, class Release, class Node>
void ReleaseNodeChain(Node* head) noexcept {
    while (head != nullptr) {
        Node* next = head->Next;
        ReleaseBelowNode<ItemT, Release>(*head);
        Release::Single(head);
        head = next;
    }
}
} // namespace detail

// Whole structures, by kind; ItemT is the item type the structure was built of.
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct1(GroupNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct2(TableNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct3(LetterNode** root) noexcept {
    if (root == nullptr) return;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        ReleaseLetterChain<ItemT, Release>(root[slot]);
    }
    Release::Array(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct4(DoubleGroupNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct5(DoubleTableNode* root) noexcept {
    detail::ReleaseNodeChain<ItemT, Release>(root);
}

// The same, for an item type and structure kind known only at run time. A
// number outside the valid range releases nothing.
template <class Release = DeleteParts>
void ReleaseItem(int itemType, void* item) noexcept {
    VisitItemType(itemType, [item](auto tag) {
        using ItemT = typename decltype(tag)::type;
        ReleaseItem<ItemT, Release>(static_cast<ItemT*>(item));
    });
}

template <class Release = DeleteParts>
void ReleaseStruct(int structKind, int itemType, void* root) noexcept {
    VisitItemType(itemType, [structKind, root](auto tag) {
        using ItemT = typename decltype(tag)::type;
        switch (structKind) {
        case 1: ReleaseStruct1<ItemT, Release>(static_cast<GroupNode*>(root)); break;
        case 2: ReleaseStruct2<ItemT, Release>(static_cast<TableNode*>(root)); break;
        case 3: ReleaseStruct3<ItemT, Release>(static_cast<LetterNode**>(root)); break;
        case 4: ReleaseStruct4<ItemT, Release>(static_cast<DoubleGroupNode*>(root)); break;
        case 5: ReleaseStruct5<ItemT, Release>(static_cast<DoubleTableNode*>(root)); break;
        default: break;
        }
    });
}

} // namespace brindle

#endif
