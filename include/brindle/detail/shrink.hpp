// Taking single items out of a sound structure and putting them back, for
// brindle/replay.hpp's ShrinkStruct: an item is unlinked together with the
// LetterNode, table slot and first-level node it leaves empty, so that what
// is left stays sound, and everything unlinked is kept as it was, so that
// putting it back restores the structure exactly.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_SHRINK_HPP)
#define BRINDLE_DETAIL_SHRINK_HPP

#include <cstring>
#include <vector>

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle::detail::shrink {

// The items of a structure in walk order.
template <class ItemT>
class ItemCollector : public StructVisitor {
public:
    explicit ItemCollector(std::vector<ItemT*>& items) : items_(items) {}
    template <class Visited>
    bool Item(const Visited& item, int) {
        items_.push_back(const_cast<ItemT*>(&item));
        return true;
    }

private:
    std::vector<ItemT*>& items_;
};

// Where an item lay and what its removal left empty: each part with the one
// before it in its chain (null for the head) and the link that held it.
template <class ItemT, class FirstNode>
struct Removal {
    ItemT* item = nullptr;
    ItemT* itemBefore = nullptr;
    void** itemAnchor = nullptr;
    LetterNode* letterNode = nullptr; // emptied and unlinked, or null
    LetterNode* letterBefore = nullptr;
    LetterNode** letterAnchor = nullptr;
    FirstNode* firstNode = nullptr; // emptied and unlinked, or null
    FirstNode* firstBefore = nullptr;
};

// The first-level node of the chain kinds, void for kind 3.
template <class KindEntry, bool = KindEntry::First == FirstLevel::LetterTable>
struct FirstNodeOf {
    using Type = typename KindEntry::Node;
};
template <class KindEntry>
struct FirstNodeOf<KindEntry, true> {
    using Type = void;
};

template <int Kind, class ItemT>
class Shrinker {
public:
    using KindEntry = StructKind<Kind>;
    using Root = typename KindEntry::Root;
    using FirstNode = typename FirstNodeOf<KindEntry>::Type;
    using Taken = Removal<ItemT, FirstNode>;

    explicit Shrinker(Root root) : root_(root) {}
    Root root() const { return root_; }

    // Unlinks item, found by its initials, and what it leaves empty.
    Taken Take(ItemT* item) {
        Taken taken;
        taken.item = item;
        const char first = item->Id[0];
        const char second = std::strchr(item->Id, ' ')[1];
        LetterNode** letters = nullptr;
        void** table = nullptr;
        if constexpr (KindEntry::First == FirstLevel::LetterTable) {
            letters = &root_[first - 'A'];
        } else {
            FirstNode* node = root_;
            while (node->Letter != first) {
                taken.firstBefore = node;
                node = node->Next;
            }
            taken.firstNode = node; // kept only if it is emptied
            if constexpr (KindEntry::Second == SecondLevel::LetterChain) {
                letters = &node->Letters;
            } else {
                table = node->Table;
            }
        }
        if constexpr (KindEntry::Second == SecondLevel::LetterChain) {
            LetterNode* node = *letters;
            while (node->Letter != second) {
                taken.letterBefore = node;
                node = node->Next;
            }
            taken.letterNode = node;
            taken.letterAnchor = letters;
            taken.itemAnchor = &node->Items;
        } else {
            taken.itemAnchor = &table[second - 'A'];
        }
        for (auto* at = static_cast<ItemT*>(*taken.itemAnchor); at != item; at = at->Next) taken.itemBefore = at;

        Unlink(taken.itemBefore, taken.itemAnchor, item);
        const bool chainEmptied = *taken.itemAnchor == nullptr;
        bool firstEmptied = chainEmptied;
        if constexpr (KindEntry::Second == SecondLevel::LetterChain) {
            if (chainEmptied) {
                Unlink(taken.letterBefore, taken.letterAnchor, taken.letterNode);
            } else {
                taken.letterNode = nullptr;
            }
            firstEmptied = chainEmptied && *letters == nullptr;
        } else {
            for (int slot = 0; firstEmptied && slot < BrindleTableSlots; ++slot) firstEmptied = table[slot] == nullptr;
        }
        if constexpr (KindEntry::First != FirstLevel::LetterTable) {
            if (firstEmptied) {
                UnlinkFirst(taken);
            } else {
                taken.firstNode = nullptr;
            }
        }
        return taken;
    }

    // Puts back what Take unlinked, in the reverse order; nothing else has
    // changed since.
    void PutBack(const Taken& taken) {
        if constexpr (KindEntry::First != FirstLevel::LetterTable) {
            if (taken.firstNode != nullptr) {
                FirstNode* node = taken.firstNode;
                (taken.firstBefore == nullptr ? root_ : taken.firstBefore->Next) = node;
                if constexpr (KindEntry::First == FirstLevel::DoubleChain) {
                    if (node->Next != nullptr) node->Next->Prior = node;
                }
            }
        }
        if (taken.letterNode != nullptr) {
            (taken.letterBefore == nullptr ? *taken.letterAnchor : taken.letterBefore->Next) = taken.letterNode;
        }
        if (taken.itemBefore == nullptr) {
            *taken.itemAnchor = taken.item;
        } else {
            taken.itemBefore->Next = taken.item;
        }
    }

    // Releases what Take unlinked, for good.
    static void Release(const Taken& taken) noexcept {
        ReleaseItem(taken.item);
        delete taken.letterNode;
        if constexpr (KindEntry::First != FirstLevel::LetterTable) {
            if (taken.firstNode != nullptr) {
                if constexpr (KindEntry::Second == SecondLevel::ItemTable) delete[] taken.firstNode->Table;
                delete taken.firstNode;
            }
        }
    }

private:
    template <class Part, class Anchor>
    static void Unlink(Part* before, Anchor* anchor, Part* part) {
        if (before == nullptr) {
            *anchor = part->Next;
        } else {
            before->Next = part->Next;
        }
    }

    void UnlinkFirst(const Taken& taken) {
        FirstNode* node = taken.firstNode;
        (taken.firstBefore == nullptr ? root_ : taken.firstBefore->Next) = node->Next;
        if constexpr (KindEntry::First == FirstLevel::DoubleChain) {
            if (node->Next != nullptr) node->Next->Prior = taken.firstBefore;
        }
    }

    Root root_;
};

// ShrinkStruct for a kind and item type known here; items has room for
// every item of the structure, so that nothing is allocated once it starts.
template <int Kind, class ItemT, class Pred>
typename StructKind<Kind>::Root Shrink(typename StructKind<Kind>::Root root, Pred& stillFails,
                                       std::vector<ItemT*>& items) {
    Shrinker<Kind, ItemT> shrinker(root);
    const auto fails = [&] { return static_cast<bool>(stillFails(static_cast<const void*>(shrinker.root()))); };
    try {
        if (!fails()) return root;
        for (bool removed = true; removed;) {
            removed = false;
            items.clear();
            ItemCollector<ItemT> collect(items);
            WalkStruct<Kind, ItemT>(shrinker.root(), collect);
            std::size_t left = items.size();
            for (ItemT* item : items) {
                if (left == 1) break;
                const auto taken = shrinker.Take(item);
                bool keep = false;
                try {
                    keep = fails();
                } catch (...) {
                    shrinker.PutBack(taken);
                    throw;
                }
                if (keep) {
                    Shrinker<Kind, ItemT>::Release(taken);
                    --left;
                    removed = true;
                } else {
                    shrinker.PutBack(taken);
                }
            }
        }
    } catch (...) {
        ReleaseStruct<Kind, ItemT>(shrinker.root());
        throw;
    }
    return shrinker.root();
}

} // namespace brindle::detail::shrink

#endif
