// The five structure kinds differ only in how an item's two initials lead to
// the item chain that takes it, which their description in
// brindle/struct_kinds.hpp tells: the shape of a kind starts and releases a
// structure of the kind, and its index finds that chain (letter_index.h).
#pragma once

#include "brindle/nodes.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/handout.h"
#include "structures/letter_index.h"
#include "structures/null_slots.h"

namespace brindle::lib {

template <int Kind>
struct Shape {
    using KindEntry = StructKind<Kind>;
    using Root = typename KindEntry::Root;
    using Index = LetterIndex<Kind>;

    // Kind 3 starts with its LetterTable, the others with an empty chain.
    static Root NewRoot() {
        if constexpr (KindEntry::First == FirstLevel::LetterTable) {
            return NewTable<LetterNode>();
        } else {
            return nullptr;
        }
    }

    template <class ItemT>
    static void Release(Root root) noexcept {
        ReleaseStruct<Kind, ItemT, ReleaseHandout>(root);
    }
};

} // namespace brindle::lib
