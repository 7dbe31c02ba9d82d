// Reading a whole structure of any kind part by part, in the order it is
// laid out: the first level (the chain of first-level nodes, or the used
// slots of kind 3's LetterTable), below each of its parts the second level
// (a LetterNode chain, or the used slots of an ItemTable), and below each of
// those the item chain in its order.
//
// The walk calls one member of a visitor for each part it reaches, before
// it goes below that part or on along its Next link; each member returns
// true to go on or false to end the walk there. A visitor derives from
// StructVisitor, whose members all go on, and hides the ones it needs:
//
//   struct CountItems : brindle::StructVisitor {
//       int items = 0;
//       template <class ItemT>
//       bool Item(const ItemT&, int) { ++items; return true; }
//   };
//   CountItems count;
//   brindle::WalkStruct(structKind, itemType, root, count);
//
// The walk only reads, and follows every link it meets: it is for sound
// structures, and for a visitor that itself ends the walk where a link leads
// somewhere it must not go (brindle/check.hpp checks that way).
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_WALK_HPP)
#define BRINDLE_WALK_HPP

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"

namespace brindle {

struct StructVisitor {
    // A node of the first-level chain (kinds 1, 2, 4 and 5), reached through
    // the Next of previous (null for the root). What lies below it, in
    // StructKindOfNode<Node>::Below, comes next.
    template <class Node>
    bool FirstLevelNode(const Node& /*node*/, const Node* /*previous*/) {
        return true;
    }
    // The root of kind 3, null included; its used slots follow unless it is null.
    bool LetterTable(LetterNode* const* /*table*/) { return true; }
    // A used slot of the LetterTable, by its letter; its LetterNode chain comes next.
    bool FirstLevelSlot(char /*letter*/) { return true; }

    // A LetterNode of a second-level chain (kinds 1, 3 and 4), reached through
    // the Next of previous (null for the chain's head); its items come next.
    bool SecondLevelNode(const LetterNode& /*node*/, const LetterNode* /*previous*/) { return true; }
    // A used slot of an ItemTable (kinds 2 and 5), by its letter; its items come next.
    bool SecondLevelSlot(char /*letter*/) { return true; }

    // An item of the chain below the last second-level part, index counting
    // from 1 along the chain.
    template <class ItemT>
    bool Item(const ItemT& /*item*/, int /*index*/) {
        return true;
    }
};

// Walks a structure of kind Kind (1 to 5) built of ItemT records. Returns
// true when it reached the end, false when the visitor ended it. A null
// root of kinds 1, 2, 4 and 5 is an empty structure.
template <int Kind, class ItemT, class Visitor>
bool WalkStruct(typename StructKind<Kind>::ReadRoot root, Visitor& visitor);

// The same, for a kind (1 to 5) and item type (1 to 10) known at run time.
// Returns false, visiting nothing, for a number outside those ranges.
template <class Visitor>
bool WalkStruct(int structKind, int itemType, const void* root, Visitor& visitor);

} // namespace brindle

#include "brindle/detail/walk.hpp"

#endif
