// Unsorted chains of items: duplicates found, items placed at random.
#pragma once

#include <random>
#include <string_view>

namespace brindle::lib {

// The engine that places items of type ItemT, shared by every structure
// kind; default-seeded, constructed once on first use.
template <class ItemT>
std::mt19937& PlaceEngine() {
    static std::mt19937 engine;
    return engine;
}

// Whether the chain at head holds an item whose Id equals id byte for byte
// (letter case matters).
template <class ItemT>
bool ChainHoldsId(const ItemT* head, std::string_view id) {
    for (const ItemT* at = head; at != nullptr; at = at->Next) {
        if (std::string_view(at->Id) == id) return true;
    }
    return false;
}

// Links item, whose Id the chain does not hold (the caller rejects a
// duplicate with ChainHoldsId first), into the chain at head and returns the
// chain's head. An empty chain becomes item alone, a chain of one gets item
// appended, and a longer chain of n items gets it at a position drawn from
// [0, n - 1], so the item placed second stays last.
template <class ItemT>
ItemT* InsertItem(ItemT* head, ItemT* item) {
    std::mt19937& engine = PlaceEngine<ItemT>();
    if (item == nullptr) return head;
    if (head == nullptr) return item;

    int length = 0;
    for (const ItemT* at = head; at != nullptr; at = at->Next) ++length;
    const int position = length == 1 ? 1 : std::uniform_int_distribution<int>(0, length - 1)(engine);
    if (position == 0) {
        item->Next = head;
        return item;
    }
    ItemT* before = head;
    for (int k = 1; k < position; ++k) before = before->Next;
    item->Next = before->Next;
    before->Next = item;
    return head;
}

} // namespace brindle::lib
