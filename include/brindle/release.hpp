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
#include "brindle/detail/release.hpp"
#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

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

// One item (Item1 ... Item10) and everything it owns: the Id text, then the
// owned text or sub-record of its third field (a NameDate's Month text before
// the NameDate), then the record. Next is not followed.
template <class ItemT, class Release = DeleteParts, std::enable_if_t<(ItemNumber<ItemT> > 0), int> = 0>
void ReleaseItem(ItemT* item) noexcept {
    if (item == nullptr) return;
    Release::Array(item->Id);
    detail::ReleaseThirdField<Release>(*item);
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

// A whole structure of kind Kind (1 to 5) built of ItemT records, for code
// that is generic over the kind.
template <int Kind, class ItemT, class Release = DeleteParts>
void ReleaseStruct(typename StructKind<Kind>::Root root) noexcept {
    using KindEntry = StructKind<Kind>;
    if constexpr (KindEntry::First == FirstLevel::LetterTable) {
        if (root == nullptr) return;
        for (int slot = 0; slot < BrindleTableSlots; ++slot) ReleaseLetterChain<ItemT, Release>(root[slot]);
        Release::Array(root);
    } else {
        while (root != nullptr) {
            auto* next = root->Next;
            if constexpr (KindEntry::Second == SecondLevel::LetterChain) {
                ReleaseLetterChain<ItemT, Release>(root->*KindEntry::Below);
            } else {
                ReleaseItemTable<ItemT, Release>(root->*KindEntry::Below);
            }
            Release::Single(root);
            root = next;
        }
    }
}

// Whole structures, by kind; ItemT is the item type the structure was built of.
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct1(GroupNode* root) noexcept {
    ReleaseStruct<1, ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct2(TableNode* root) noexcept {
    ReleaseStruct<2, ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct3(LetterNode** root) noexcept {
    ReleaseStruct<3, ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct4(DoubleGroupNode* root) noexcept {
    ReleaseStruct<4, ItemT, Release>(root);
}
template <class ItemT, class Release = DeleteParts>
void ReleaseStruct5(DoubleTableNode* root) noexcept {
    ReleaseStruct<5, ItemT, Release>(root);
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
        VisitStructKind(structKind, [root](auto kind) {
            using KindEntry = decltype(kind);
            ReleaseStruct<KindEntry::Number, typename decltype(tag)::type, Release>(
                static_cast<typename KindEntry::Root>(root));
        });
    });
}

} // namespace brindle

#endif
