// What an entry of brindle/item_types.hpp derives from the member it names:
// the record, the field's type, and from that type how the record holds it.
// Included by brindle/item_types.hpp once Carried, Holding and SubRecord are
// declared.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_ITEM_ENTRY_HPP)
#define BRINDLE_DETAIL_ITEM_ENTRY_HPP

#include <type_traits>
#include <utility>

#include "brindle/detail/member_of.hpp"

namespace brindle::detail {

// A text is a char pointer, an owned sub-record any other pointer, and a
// sub-record held in place no pointer at all.
template <class Field>
constexpr Holding HoldingOf() {
    if constexpr (std::is_same_v<Field, char*>) {
        return Holding::OwnedText;
    } else if constexpr (std::is_pointer_v<Field>) {
        return Holding::OwnedSubRecord;
    } else {
        return Holding::InPlace;
    }
}

template <int TypeNumber, auto Member, Carried What>
struct ItemEntry {
    using Record = typename MemberOf<decltype(Member)>::Class;
    using Field = typename MemberOf<decltype(Member)>::Type;
    using Value = std::remove_pointer_t<Field>;

    static constexpr int Number = TypeNumber;
    static constexpr auto Third = Member;
    static constexpr Carried Carries = What;
    static constexpr Holding Holds = HoldingOf<Field>();
    // Records of a time of day name the field Clock, records of a date Calendar.
    static constexpr const char* ThirdName = What == Carried::TimeOfDay ? "Clock" : "Calendar";
};

// An entry is the one of its number, and a sub-record carries what the item
// type does.
template <int N>
constexpr bool EntryAgrees() {
    using Entry = ItemType<N>;
    if constexpr (Entry::Holds == Holding::OwnedText) {
        return Entry::Number == N;
    } else {
        return Entry::Number == N && SubRecord<typename Entry::Value>::Carries == Entry::Carries;
    }
}
template <int First, int... Offsets>
constexpr bool EntriesAgree(std::integer_sequence<int, Offsets...>) {
    return (EntryAgrees<First + Offsets>() && ...);
}

// Whether ItemType<N> is the entry of the record ItemT.
template <class ItemT>
struct RecordIs {
    template <int N>
    using Number = std::is_same<typename ItemType<N>::Record, ItemT>;
};

} // namespace brindle::detail

#endif
