// What tests compare of items and structures, as text: an item's Id, and
// the item chains of a sound structure.
#pragma once

#include <string>
#include <vector>

#include "brindle/check.hpp"

namespace brindle::testing {

// The Id of an item of the given type ("" for null or an unknown type).
inline std::string IdOf(int itemType, const void* item) {
    std::string id;
    VisitItemType(itemType, [&](auto tag) {
        const auto* record = static_cast<const typename decltype(tag)::type*>(item);
        if (record != nullptr && record->Id != nullptr) id = record->Id;
    });
    return id;
}

// One line per item chain in walk order: "AB: Alice Blue; Amy Bell;".
// Every chain of a sound structure holds the items of one pair of initials,
// and no two chains share a pair, so the identifiers in walk order split
// into chains wherever the initials change.
inline std::vector<std::string> ShapeOf(int structKind, int itemType, const void* root) {
    std::vector<std::string> shape;
    std::string initials;
    for (const std::string& id : CollectIds(structKind, itemType, root)) {
        const std::string these{id[0], id[id.find(' ') + 1]};
        if (shape.empty() || these != initials) shape.push_back(these + ":");
        initials = these;
        shape.back() += " " + id + ";";
    }
    return shape;
}

} // namespace brindle::testing
