// An item the library still owns: released with everything attached to it
// unless it is handed over.
#pragma once

#include <memory>

#include "brindle/release.hpp"

namespace brindle {

struct ItemReleaser {
    template <class ItemT>
    void operator()(ItemT* item) const noexcept {
        ReleaseItem(item);
    }
};

template <class ItemT>
using OwnedItem = std::unique_ptr<ItemT, ItemReleaser>;

} // namespace brindle
