// The structure builders: one loop for every kind and item type. Included
// where the builders are dispatched, which instantiates them.
#pragma once

#include <cstring>
#include <exception>
#include <utility>

#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"
#include "calendar/calendar_draws.h"
#include "core/failure.h"
#include "core/generator.h"
#include "core/report.h"
#include "items/owned_item.h"
#include "structures/item_chain.h"
#include "structures/shapes.h"

namespace brindle::lib {

// Consecutive draws that could not be placed before a build gives up. A pool
// that can fill the count fails this only with negligible probability unless
// a few names are listed far more often than the rest.
inline constexpr int MaxRejectedInARow = 10000;

// A structure being built: released with everything in it unless handed over.
template <class Shape, class ItemT>
class PartialStructure {
public:
    using Root = typename Shape::Root;

    explicit PartialStructure(Root root) : root_(root) {}
    PartialStructure(const PartialStructure&) = delete;
    PartialStructure& operator=(const PartialStructure&) = delete;
    ~PartialStructure() { Shape::template Release<ItemT>(root_); }

    Root& root() { return root_; }
    Root HandOver() { return std::exchange(root_, Root{}); }

private:
    Root root_;
};

// Links item into the chain its initials select, creating nodes and tables on
// the way. Returns false, with the item still owned, for a duplicate or for
// initials that are not capitals (tested before anything is created).
template <class Shape, class ItemT>
bool Place(typename Shape::Root& root, OwnedItem<ItemT>& item) {
    const char* id = item->Id;
    const char* space = std::strchr(id, ' ');
    const char first = id[0];
    const char second = space != nullptr ? space[1] : '\0';
    if (!IsCapitalLetter(first) || !IsCapitalLetter(second)) return false;

    void*& chain = Shape::Anchor(root, first, second);
    // A duplicate is the rejection a build meets all the time: a test, not a
    // throw.
    if (ChainHoldsId(static_cast<const ItemT*>(chain), id)) return false;
    chain = InsertItem(static_cast<ItemT*>(chain), item.release());
    return true;
}

template <class Shape, class ItemT>
void* Generator::BuildStruct(int nItems, SeedReader& seeds) {
    PartialStructure<Shape, ItemT> structure(Shape::NewRoot());
    try {
        // Every item still to place needs a draw at least: the seeds of that
        // many draws are read together and their engines seeded side by side.
        CalendarDraws draws(nItems, seeds);
        int rejectedInARow = 0;
        for (int placed = 0; placed < nItems;) {
            draws.DrawsAhead(nItems - placed);
            OwnedItem<ItemT> item(static_cast<ItemT*>(CreateItem(ItemNumber<ItemT>, nullptr, draws)));
            if (Place<Shape>(structure.root(), item)) {
                ++placed;
                rejectedInARow = 0;
            } else if (++rejectedInARow == MaxRejectedInARow) {
                throw Failure(message::TooManyDuplicates);
            }
        }
        return structure.HandOver();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        return nullptr;
    }
}

} // namespace brindle::lib
