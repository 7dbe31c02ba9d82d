// The definitions of brindle/replay.hpp's interface, on the writer of
// json_write.hpp, the reader of replay_build.hpp and the shrinker of
// shrink.hpp.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_REPLAY_HPP)
#define BRINDLE_DETAIL_REPLAY_HPP

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "brindle/check.hpp"
#include "brindle/detail/check_item.hpp"
#include "brindle/detail/json_write.hpp"
#include "brindle/detail/replay_build.hpp"
#include "brindle/detail/shrink.hpp"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/replay.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle {
namespace detail::replay {

// Throws std::invalid_argument for a kind (0 for none) or item type that
// does not exist.
inline void CheckNumbers(const char* function, int structKind, int itemType) {
    std::string wrong;
    // Kind 0 passes, which is how ItemToJson has the item type judged alone. When both numbers are
    // wrong, only the kind is reported.
    if (structKind != 0 && (structKind < FirstStructKind || structKind > LastStructKind)) {
        wrong = check::UnknownStructKind(structKind);
    } else if (itemType < FirstItemType || itemType > LastItemType) {
        wrong = check::UnknownItemType(itemType);
    }
    if (!wrong.empty()) throw std::invalid_argument(std::string(function) + ": " + wrong);
}

} // namespace detail::replay

inline std::string StructToJson(int structKind, int itemType, const void* root) {
    detail::replay::CheckNumbers("StructToJson", structKind, itemType);
    std::string text;
    // The nested visits turn the two run-time numbers into template arguments, and only inside
    // them is root cast to the pointer type of its kind. Nothing here can tell what root really
    // points to, so the caller's numbers must be those the structure was built with.
    VisitItemType(itemType, [&](auto tag) {
        VisitStructKind(structKind, [&](auto kind) {
            using Kind = decltype(kind);
            text = detail::json::StructJson<Kind::Number, typename decltype(tag)::type>(
                static_cast<typename Kind::ReadRoot>(root));
        });
    });
    return text;
}

inline std::string ItemToJson(int itemType, const void* item) {
    // The visitor is not called for a type out of range, which would come back as an empty text,
    // so the number is judged first.
    detail::replay::CheckNumbers("ItemToJson", 0, itemType);
    std::string text;
    VisitItemType(itemType, [&](auto tag) {
        text = detail::json::ItemAloneJson(*static_cast<const typename decltype(tag)::type*>(item));
    });
    return text;
}

inline Replayed FromJson(std::string_view text) { return detail::replay::Read(text); }

inline void ReleaseReplayed(const Replayed& replayed) noexcept {
    // ReadItemAlone sets structKind to 0 for a single item. The Replayed keeps its pointer after
    // the release, so it may be passed here only once.
    if (replayed.structKind == 0) {
        ReleaseItem(replayed.itemType, replayed.root);
    } else {
        ReleaseStruct(replayed.structKind, replayed.itemType, replayed.root);
    }
}

template <class Pred>
void* ShrinkStruct(int structKind, int itemType, void* root, Pred stillFails) {
    detail::replay::CheckNumbers("ShrinkStruct", structKind, itemType);
    // The structure is checked before stillFails or the shrinker sees it, so an unsound one is
    // refused while it is still as the caller passed it.
    const CheckReport report = CheckStruct(structKind, itemType, root);
    if (!report) throw std::invalid_argument("ShrinkStruct: the structure is not sound: " + report.problem);
    void* shrunk = root;
    VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        std::vector<ItemT*> items;
        // Room for as many pointers as there are collected Ids is taken before Shrink starts.
        // Filling items up to that number then needs no allocation halfway through the work.
        items.reserve(CollectIds(structKind, itemType, root).size());
        VisitStructKind(structKind, [&](auto kind) {
            using Kind = decltype(kind);
            shrunk =
                detail::shrink::Shrink<Kind::Number, ItemT>(static_cast<typename Kind::Root>(root), stillFails, items);
        });
    });
    return shrunk;
}

} // namespace brindle

#endif
