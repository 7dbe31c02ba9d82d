// Writes the description of the item types and structure kinds that
// brindle/item_types.hpp and brindle/struct_kinds.hpp give, as JSON, with the
// sizes and offsets of this build's records: the one description the
// debugger views are checked against. Usage: brindle_description OUTPUT.
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

namespace {

using namespace brindle;

// Whatever is not TimeOfDay is written as Date, so a new enumerator needs its own branch here.
const char* NameOf(Carried carried) { return carried == Carried::TimeOfDay ? "TimeOfDay" : "Date"; }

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

// Adds the quotes but escapes nothing, so the text must hold no quote, backslash or control
// character.
std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// The offset of a member within a value-initialised record.
template <class Record, class Member>
std::ptrdiff_t OffsetOf(Member Record::*member) {
    // Measured on a real object, because offsetof wants a member's name and here the member
    // arrives as a pointer to member. The braces give the const record its initial value.
    static const Record record{};
    return reinterpret_cast<const char*>(&(record.*member)) - reinterpret_cast<const char*>(&record);
}

template <int N>
void PrintItemType(std::ostream& out) {
    using Type = ItemType<N>;
    using Record = typename Type::Record;
    std::string value = "char";
    // Owned text is described as plain char; the branch is dropped at compile time for such types,
    // so they need no SubRecord entry for their value.
    if constexpr (Type::Holds != Holding::OwnedText) value = SubRecord<typename Type::Value>::Name;
    // JSON allows no comma after the last element, so the one with N equal to LastItemType goes
    // without. This relies on the types being printed in rising order up to that number.
    out << "    {\"number\": " << N << ", \"record\": " << Quoted("Item" + std::to_string(N))
              << ", \"third\": " << Quoted(Type::ThirdName) << ", \"carries\": " << Quoted(NameOf(Type::Carries))
              << ", \"holds\": " << Quoted(NameOf(Type::Holds)) << ", \"value\": " << Quoted(value)
              << ", \"size\": " << sizeof(Record) << ", \"thirdOffset\": " << OffsetOf(Type::Third)
              << ", \"nextOffset\": " << OffsetOf(&Record::Next) << '}' << (N < LastItemType ? "," : "") << '\n';
}

// Sub-records have no number to compare with a last one, so the caller says which entry ends the
// array.
template <class Sub>
void PrintSubRecord(std::ostream& out, bool last) {
    out << "    {\"name\": " << Quoted(SubRecord<Sub>::Name) << ", \"carries\": "
              << Quoted(NameOf(SubRecord<Sub>::Carries))
              << ", \"ownsMonthText\": " << (SubRecord<Sub>::OwnsMonthText ? "true" : "false")
              << ", \"size\": " << sizeof(Sub) << '}' << (last ? "" : ",") << '\n';
}

template <int N>
void PrintStructKind(std::ostream& out) {
    using Kind = StructKind<N>;
    out << "    {\"number\": " << N << ", \"first\": " << Quoted(NameOf(Kind::First))
              << ", \"second\": " << Quoted(NameOf(Kind::Second)) << ", \"firstName\": " << Quoted(Kind::FirstName);
    // Kind::Node is named only inside this branch, so a LetterTable kind need not define it. Its
    // entry lacks the "below" and "nodeSize" keys, and a reader of the JSON must allow for that.
    if constexpr (Kind::First != FirstLevel::LetterTable) {
        out << ", \"below\": " << Quoted(Kind::Second == SecondLevel::LetterChain ? "Letters" : "Table")
                  << ", \"nodeSize\": " << sizeof(typename Kind::Node);
    }
    out << '}' << (N < LastStructKind ? "," : "") << '\n';
}

// The two sequence arguments are unnamed and carry only their numbers, which count from 0 and are
// shifted by the first type or kind. The folds over the comma operator run from left to right,
// which keeps the arrays in number order.
template <int... Types, int... Kinds>
void PrintDescription(std::ostream& out, std::integer_sequence<int, Types...>, std::integer_sequence<int, Kinds...>) {
    out << "{\n  \"pointerSize\": " << sizeof(void*) << ",\n  \"tableSlots\": " << BrindleTableSlots
              << ",\n  \"itemTypes\": [\n";
    (PrintItemType<FirstItemType + Types>(out), ...);
    out << "  ],\n  \"subRecords\": [\n";
    PrintSubRecord<ClockTime>(out, false);
    PrintSubRecord<NumDate>(out, false);
    PrintSubRecord<AbbrDate>(out, false);
    // The true belongs to whichever call comes last; an entry added after this one has to take it
    // over.
    PrintSubRecord<NameDate>(out, true);
    out << "  ],\n  \"structKinds\": [\n";
    (PrintStructKind<FirstStructKind + Kinds>(out), ...);
    out << "  ],\n  \"letterNodeSize\": " << sizeof(LetterNode) << "\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brindle_description OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    // The + 1 counts the last number in: types 1 to 10 need a sequence of ten, 0 to 9.
    PrintDescription(out, std::make_integer_sequence<int, LastItemType - FirstItemType + 1>{},
                     std::make_integer_sequence<int, LastStructKind - FirstStructKind + 1>{});
    // Closing writes out what is still buffered and marks the stream failed if that does not
    // succeed, so it has to come before the test. A file that could not be opened also leaves the
    // stream failed and ends in status 1, while 2 is kept for wrong usage.
    out.close();
    return out ? 0 : 1;
}
