// Checking an item or a whole structure against the rules that everything
// the library hands out satisfies and that a client's sound edit keeps: for
// code that inserts, removes or relinks items and wants to know afterwards
// whether the structure is still sound, and if not, what broke and where.
//
// The checks only read. They end on a cycle through any link, and on a
// chain or block reached from two places, instead of looping. They cannot
// tell freed or dangling pointers from live ones: run the client's code
// under AddressSanitizer or valgrind for those.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_CHECK_HPP)
#define BRINDLE_CHECK_HPP

#include <string>
#include <type_traits>
#include <vector>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle {

struct CheckReport {
    bool ok = true;
    std::string problem; // empty when ok; otherwise one line: the first broken rule and where
    explicit operator bool() const noexcept { return ok; }
};

// ---- Items -------------------------------------------------------------------

// One item (Item1 ... Item10): its Id is two words split by exactly one space,
// each starting with a capital A to Z; its third field is a valid time of
// day or date, in its record's form and with the library's texts; no owned
// part is null or shared. Next is not followed.
template <class ItemT, std::enable_if_t<(ItemNumber<ItemT> > 0), int> = 0>
CheckReport CheckItem(const ItemT* item);

// The same, for an item type known at run time.
inline CheckReport CheckItem(int itemType, const void* item);

// ---- Structures --------------------------------------------------------------

// A whole structure of ItemT records. Letters of both levels are capitals,
// strictly ascending along their chains; in kinds 4 and 5 Prior mirrors Next
// and the first node's Prior is null; nothing below a node is empty; every
// item lies in the chain its two initials select, passes CheckItem, and has
// an Id of its own over the whole structure; and the structure holds
// expectedItems items unless that is negative. A null root of kinds 1, 2, 4
// and 5 is an empty structure. The first broken rule met in walk order is
// reported, with the place where it broke.
template <class ItemT>
CheckReport CheckStruct1(const GroupNode* root, int expectedItems = -1);
template <class ItemT>
CheckReport CheckStruct2(const TableNode* root, int expectedItems = -1);
template <class ItemT>
CheckReport CheckStruct3(LetterNode* const* root, int expectedItems = -1);
template <class ItemT>
CheckReport CheckStruct4(const DoubleGroupNode* root, int expectedItems = -1);
template <class ItemT>
CheckReport CheckStruct5(const DoubleTableNode* root, int expectedItems = -1);

// The same, for a structure kind (1 to 5) and item type (1 to 10) known at
// run time.
inline CheckReport CheckStruct(int structKind, int itemType, const void* root, int expectedItems = -1);

// The Id of every item of a structure, in walk order (items without an Id
// are left out). Nothing for an unknown kind or item type; where a link
// leads back into what was walked already, the list stops, so every item
// is listed once.
inline std::vector<std::string> CollectIds(int structKind, int itemType, const void* root);

} // namespace brindle

#include "brindle/detail/check.hpp"

#endif
