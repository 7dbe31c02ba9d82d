// Checks what the library hands out against every rule a client may rely
// on. Uses only the public headers, so any client test can use it.
#pragma once

#include <string>
#include <vector>

namespace brindle::testing {

struct CheckReport {
    std::vector<std::string> problems; // empty when everything holds
    std::vector<std::string> ids;      // every item's Id, in walk order
};

// One item of the given type (1 to 10): identifier, time or date in range
// and in its type's form, texts of the exact length. A chained item may have
// a non-null Next.
void CheckItem(int itemType, const void* item, CheckReport& report);

// A whole structure of the given kind (1 to 5): letter chains ascending with
// capitals only and right Prior links, nothing empty below a node, every item
// in the chain its initials select, each item valid, all Ids different and
// exactly expectedCount items.
CheckReport CheckStructure(int structKind, int itemType, const void* root, int expectedCount);

// The item chains of a structure in walk order, as lists of Ids: first-level
// letter, second-level letter, then the chain.
std::vector<std::string> ShapeOf(int structKind, int itemType, const void* root);

} // namespace brindle::testing
