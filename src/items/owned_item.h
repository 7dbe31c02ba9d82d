// An item the library still owns: released with everything attached to it
// unless it is handed over.
#pragma once

#include <memory>

#include "brindle/release.hpp"
#include "core/handout.h"

namespace brindle::lib {

struct ItemReleaser {
    template <class ItemT>
    void operator()(ItemT* item) const noexcept {
        ReleaseItem<ItemT, ReleaseHandout>(item);
    }
};

template <class ItemT>
using OwnedItem = std::unique_ptr<ItemT, ItemReleaser>;

} // namespace brindle::lib
