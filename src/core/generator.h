// The library's single factory. Its operations are defined by the subsystem
// that owns each: dispatch, identifiers and codes here, the item builders in
// items/, the structure builders in structures/.
#pragma once

#include "core/codes.h"
#include "core/name_pool.h"
#include "core/owned_text.h"

namespace brindle::lib {

class CalendarDraws;
class SeedReader;

// No state of its own: the one process-wide object gathers the operations,
// by design.
class Generator {
public:
    // A new item of type 1 to 10 with the client's identifier (validated and
    // copied first) or, for a null id, a drawn one. Its calendar value comes
    // from the next engine of draws, or for the first form from draws of its
    // own, a call of its own.
    void* CreateItem(int itemType, const char* id);
    void* CreateItem(int itemType, const char* id, CalendarDraws& draws);

    // Checks the structure kind, the item type, the count and then whether
    // the colour pool can fill it, in that order, and builds the structure.
    // Its draws' seeds come from seeds, or for the first form from the seed
    // source.
    void* CreateStruct(int structKind, int itemType, int nItems);
    void* CreateStruct(int structKind, int itemType, int nItems, SeedReader& seeds);

    Code RandomCode();

    // A drawn identifier: a drawable name of ColorPool chosen by NameEngine.
    OwnedText RandomId();

    // The drawable name NameEngine chooses next, in ColorPool itself (NUL
    // follows it there); the pool must hold one.
    PoolName DrawName();

    // A complete record of type ItemT that owns id, its calendar value drawn
    // with the next engine of draws; on failure everything allocated for it,
    // id included, is released.
    template <class ItemT>
    ItemT* BuildItem(OwnedText id, CalendarDraws& draws);

    // A structure of nItems items of type ItemT shaped by Shape, its draws'
    // seeds read from seeds; null after a failure, which it has reported.
    template <class Shape, class ItemT>
    void* BuildStruct(int nItems, SeedReader& seeds);
};

} // namespace brindle::lib
