// The structure builders: one loop for every kind and item type. Included
// where the builders are dispatched, which instantiates them.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "calendar/calendar_draws.h"
#include "core/failure.h"
#include "core/generator.h"
#include "core/owned_text.h"
#include "core/report.h"
#include "items/build_item.h"
#include "items/owned_item.h"
#include "structures/item_chain.h"
#include "structures/letter_index.h"
#include "structures/shapes.h"

namespace brindle::lib {

// Consecutive draws that could not be placed before a build gives up. A pool
// that can fill the count fails this only with negligible probability unless
// a few names are listed far more often than the rest.
inline constexpr int MaxRejectedInARow = 10000;

// A structure being built, with the index of its parts: released with
// everything in it unless handed over.
template <class Shape, class ItemT>
class PartialStructure {
public:
    using Root = typename Shape::Root;

    PartialStructure() : root_(Shape::NewRoot()) {}
    PartialStructure(const PartialStructure&) = delete;
    PartialStructure& operator=(const PartialStructure&) = delete;
    ~PartialStructure() { Shape::template Release<ItemT>(root_); }

    // Sets at to the initials an item of id is filed by; false where it
    // cannot be placed: its initials are not both capitals, or their chain
    // already holds an item of id. Only a test: nothing is created.
    bool SpotFor(std::string_view id, Initials& at) const { return SpotFor(id, id.find(' '), at); }

    // The same, where id's first space is known (npos for none).
    bool SpotFor(std::string_view id, std::size_t space, Initials& at) const {
        return InitialsOf(id, space, at) && !ChainHoldsId(static_cast<const ItemT*>(index_.Chain(root_, at)), id);
    }

    // Links item, whose spot at is, into its chain, creating nodes and
    // tables on the way; the item is the structure's from then on.
    void Place(Initials at, OwnedItem<ItemT>& item) {
        void*& chain = index_.Anchor(root_, at);
        chain = InsertItem(static_cast<ItemT*>(chain), item.release());
    }

    Root HandOver() { return std::exchange(root_, Root{}); }

private:
    Root root_;
    typename Shape::Index index_;
};

template <class Shape, class ItemT>
void* Generator::BuildStruct(int nItems, SeedReader& seeds) {
    PartialStructure<Shape, ItemT> structure;
    try {
        // Every item built is placed: the call reads the seeds of its nItems
        // calendar draws at once and seeds their engines side by side.
        CalendarDraws draws(nItems, seeds);
        int rejectedInARow = 0;
        for (int placed = 0; placed < nItems;) {
            const PoolName name = DrawName();
            Initials spot{};
            if (!structure.SpotFor(name.text, name.space, spot)) {
                // Dropped before an item is built for it, but its code is
                // drawn all the same, so that every placed item has the code
                // it would have if each draw had built its item.
                RandomCode();
                if (++rejectedInARow == MaxRejectedInARow) throw Failure(message::TooManyDuplicates);
                continue;
            }
            OwnedItem<ItemT> item(BuildItem<ItemT>(CopyText(name.text), draws));
            structure.Place(spot, item);
            ++placed;
            rejectedInARow = 0;
        }
        return structure.HandOver();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        return nullptr;
    }
}

} // namespace brindle::lib
