/*
 * Checks requests for items and structures and passes them to the builder templates. The Visit
 * functions turn a runtime number into a compile-time type, with which the callback calls
 * BuildItem or BuildStruct. A structure's arguments and the shared ColorPool are checked before
 * building starts, whereas an item's type is settled by the visit itself.
 */
#include "core/generator.h"

#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"
#include "calendar/calendar_draws.h"
#include "core/failure.h"
#include "core/identifiers.h"
#include "core/process_state.h"
#include "items/build_item.h"
#include "structures/build_struct.h"
#include "structures/shapes.h"

namespace brindle::lib {
namespace {

void RequireDistinctIds(int nItems) {
    if (ColorPool.DrawableCount() == 0) throw Failure(message::NoDrawableId);
    // Repeated names count once here: a list holding one drawable name 100 times is enough for one
    // item, not for two.
    if (ColorPool.DistinctDrawableCount() < static_cast<std::size_t>(nItems)) {
        throw Failure(message::TooFewDistinctIds);
    }
}

} // namespace

void* Generator::CreateItem(int itemType, const char* id) {
    CalendarDraws draws(1);
    return CreateItem(itemType, id, draws);
}

void* Generator::CreateItem(int itemType, const char* id, CalendarDraws& draws) {
    // The text comes before the type check, so a bad id is reported ahead of a bad type.
    OwnedText text = id != nullptr ? CopyClientId(id) : RandomId();
    void* item = nullptr;
    const bool known = VisitItemType(
        itemType, [&](auto tag) { item = BuildItem<typename decltype(tag)::type>(std::move(text), draws); });
    if (!known) throw Failure(message::IllegalItemType);
    return item;
}

void* Generator::CreateStruct(int structKind, int itemType, int nItems) {
    return CreateStruct(structKind, itemType, nItems, SourceSeeds());
}

void* Generator::CreateStruct(int structKind, int itemType, int nItems, SeedReader& seeds) {
    if (structKind < FirstStructKind || structKind > LastStructKind) throw Failure(message::IllegalStructType);
    if (itemType < FirstItemType || itemType > LastItemType) throw Failure(message::IllegalItemType);
    if (nItems < MinItemCount || nItems > MaxItemCount) throw Failure(message::IllegalItemCount);
    RequireDistinctIds(nItems);

    void* root = nullptr;
    // The visits' results can be ignored, since the range checks above have already refused other
    // numbers.
    VisitStructKind(structKind, [&](auto kind) {
        VisitItemType(itemType, [&](auto tag) {
            root = BuildStruct<Shape<decltype(kind)::Number>, typename decltype(tag)::type>(nItems, seeds);
        });
    });
    return root;
}

} // namespace brindle::lib
