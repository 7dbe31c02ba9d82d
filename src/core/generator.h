// The library's single factory. Its operations are defined by the subsystem
// that owns each: dispatch, identifiers and codes here, the item builders in
// items/, the structure builders in structures/.
#pragma once

#include "core/codes.h"
#include "core/owned_text.h"

namespace brindle {

class Generator {
public:
    // A new item of type 1 to 10 with the client's identifier (validated and
    // copied first) or, for a null id, a drawn one.
    void* CreateItem(int itemType, const char* id);

    // Checks the structure kind, the item type, the count and then whether
    // the colour pool can fill it, in that order, and builds the structure.
    void* CreateStruct(int structKind, int itemType, int nItems);

    Code RandomCode();

    // A drawn identifier: a drawable name of ColorPool chosen by NameEngine.
    OwnedText RandomId();

    // A complete record of type ItemT that owns id; on failure everything
    // allocated for it, id included, is released.
    template <class ItemT>
    ItemT* BuildItem(OwnedText id);

    // A structure of nItems items of type ItemT shaped by Shape; null after
    // a failure, which it has reported.
    template <class Shape, class ItemT>
    void* BuildStruct(int nItems);
};

} // namespace brindle
