// The description built from the entries of item_types.hpp and
// struct_kinds.hpp: every item type and structure kind in their ranges, the
// sub-records the item types hold, and the nodes of the kinds.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"
#include "description.h"

namespace brindle::description {
namespace {

const char* NameOf(Carried carried) { return carried == Carried::TimeOfDay ? "TimeOfDay" : "Date"; }

// OwnedText and OwnedSubRecord are matched by name; whatever else Holding has comes out as
// "InPlace", so a new enumerator needs its own case here.
const char* NameOf(Holding holding) {
    switch (holding) {
    case Holding::OwnedText: return "OwnedText";
    case Holding::OwnedSubRecord: return "OwnedSubRecord";
    default: return "InPlace";
    }
}

const char* NameOf(FirstLevel level) {
    switch (level) {
    case FirstLevel::Chain: return "Chain";
    case FirstLevel::DoubleChain: return "DoubleChain";
    default: return "LetterTable";
    }
}

const char* NameOf(SecondLevel level) { return level == SecondLevel::LetterChain ? "LetterChain" : "ItemTable"; }

// How the views read a field of type T.
template <class T>
const char* KindOf() {
    // The types are compared exactly: plain char matches neither signed char nor char[4], and
    // falls through to the assertion, which stops the build.
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return "i32";
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return "u32";
    } else if constexpr (std::is_same_v<T, signed char>) {
        return "i8";
    } else if constexpr (std::is_same_v<T, char[4]>) {
        return "chars4";
    } else if constexpr (std::is_same_v<T, char*>) {
        // Has to be tested before the general pointer branch, or text fields would be described as
        // "ptr".
        return "text";
    } else {
        static_assert(std::is_pointer_v<T>, "a field of a kind the debugger views do not read");
        return "ptr";
    }
}

// The offset of a member within a value-initialised record.
template <class Record, class Member>
std::size_t OffsetOf(Member Record::*member) {
    // A member pointer cannot be given to offsetof, so the offset is the distance between two
    // addresses in a real object. The object is static, so each instantiation builds it only once.
    static const Record record{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(record.*member)) -
                                    reinterpret_cast<const char*>(&record));
}

template <class Record, class Member>
Field FieldOf(const char* name, Member Record::*member) {
    return Field{name, KindOf<Member>(), OffsetOf(member)};
}

// Sorts by offset, so callers may list fields in whatever order suits them and the description
// still follows the memory layout.
std::vector<Field> InRecordOrder(std::vector<Field> fields) {
    std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.offset < b.offset; });
    return fields;
}

template <class Sub>
SubRecordEntry SubRecordOf() {
    using Entry = SubRecord<Sub>;
    std::vector<Field> fields;
    // Only the members of the chosen branch have to exist in Sub: the other branch is discarded at
    // compile time, so a date record needs no Hour and a time record no Day.
    if constexpr (Entry::Carries == Carried::TimeOfDay) {
        fields = {FieldOf("Hour", &Sub::Hour), FieldOf("Min", &Sub::Min), FieldOf("Sec", &Sub::Sec)};
    } else {
        fields = {FieldOf("Day", &Sub::Day), FieldOf("Month", &Sub::Month), FieldOf("Year", &Sub::Year)};
    }
    return SubRecordEntry{Entry::Name, NameOf(Entry::Carries), Entry::OwnsMonthText, sizeof(Sub),
                          InRecordOrder(std::move(fields))};
}

template <int N>
void DescribeItemType(Description& description) {
    using Type = ItemType<N>;
    using Record = typename Type::Record;
    // Stays "char" for an item that owns text; otherwise it is replaced by the name of the
    // sub-record.
    std::string value = "char";
    if constexpr (Type::Holds != Holding::OwnedText) {
        using Sub = typename Type::Value;
        value = SubRecord<Sub>::Name;
        auto& subs = description.subRecords;
        // Item types can share a sub-record, which is listed once, at its first use. The name is
        // the key, so two different sub-records must not have the same one.
        if (std::none_of(subs.begin(), subs.end(), [&](const SubRecordEntry& s) { return s.name == value; })) {
            subs.push_back(SubRecordOf<Sub>());
        }
    }
    description.itemTypes.push_back(ItemTypeEntry{N, "Item" + std::to_string(N), Type::ThirdName, NameOf(Type::Carries),
                                                  NameOf(Type::Holds), value, sizeof(Record), OffsetOf(Type::Third),
                                                  OffsetOf(&Record::Next)});
}

// The member holding the second level has the name of what it holds.
template <class Kind>
Field BelowOf() {
    using Node = typename Kind::Node;
    // The name is written out as a string, so each assertion ties it to the member that
    // Kind::Below really points to. A renamed or exchanged member then fails to compile instead of
    // giving a wrong description.
    if constexpr (Kind::Second == SecondLevel::LetterChain) {
        static_assert(Kind::Below == &Node::Letters, "a LetterNode chain below a node is in its Letters");
        return FieldOf("Letters", &Node::Letters);
    } else {
        static_assert(Kind::Below == &Node::Table, "an ItemTable below a node is in its Table");
        return FieldOf("Table", &Node::Table);
    }
}

template <int N>
void DescribeStructKind(Description& description) {
    using Kind = StructKind<N>;
    // The empty name and the zero are the final values for a LetterTable kind, which has no
    // first-level node and adds no entry to nodes.
    StructKindEntry entry{N, NameOf(Kind::First), NameOf(Kind::Second), Kind::FirstName, "", 0};
    if constexpr (Kind::First != FirstLevel::LetterTable) {
        using Node = typename Kind::Node;
        std::vector<Field> fields = {BelowOf<Kind>(), FieldOf("Letter", &Node::Letter), FieldOf("Next", &Node::Next)};
        if constexpr (Kind::First == FirstLevel::DoubleChain) fields.push_back(FieldOf("Prior", &Node::Prior));
        // BelowOf was put first in the list, so front() is the member leading to the second level.
        // This must be read before the fields are moved away and sorted by offset below, after
        // which another field may come first.
        entry.below = fields.front().name;
        entry.nodeSize = sizeof(Node);
        description.nodes.push_back(NodeEntry{Kind::FirstName, sizeof(Node), InRecordOrder(std::move(fields))});
    }
    description.structKinds.push_back(entry);
}

template <int... Types, int... Kinds>
Description DescribeAll(std::integer_sequence<int, Types...>, std::integer_sequence<int, Kinds...>) {
    // The lists start empty and are filled by the steps below. Both folds use the comma operator,
    // which runs left to right, so item types and structure kinds are appended in ascending number
    // order.
    Description description{sizeof(void*), BrindleTableSlots, {}, {}, {}, {}};
    (DescribeItemType<FirstItemType + Types>(description), ...);
    // LetterNode is the second level of the LetterChain kinds and not the node of any one kind, so
    // it is added here once, ahead of the first-level nodes.
    description.nodes.push_back(
        NodeEntry{"LetterNode", sizeof(LetterNode),
                  InRecordOrder({FieldOf("Items", &LetterNode::Items), FieldOf("Letter", &LetterNode::Letter),
                                 FieldOf("Next", &LetterNode::Next)})});
    (DescribeStructKind<FirstStructKind + Kinds>(description), ...);
    return description;
}

} // namespace

Description Describe() {
    // The sequences count from 0 and DescribeAll adds the first number back. With a first of 1 and
    // a last of 10, the length is 10 and 0 to 9 become 1 to 10, both ends included.
    return DescribeAll(std::make_integer_sequence<int, LastItemType - FirstItemType + 1>{},
                       std::make_integer_sequence<int, LastStructKind - FirstStructKind + 1>{});
}

} // namespace brindle::description
