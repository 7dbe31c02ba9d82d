// The description as JSON, in the form brindle_records.description gives
// it from the views' own layout rules, for comparing the two.
#include <sstream>

#include "description.h"

namespace brindle::description {
namespace {

// Puts the separator before each field but the first, so an empty list comes out as []. Quoted
// escapes nothing, here or in the entries below, so names and kinds must hold no quote or
// backslash if the result is to parse.
std::string FieldsOf(const std::vector<Field>& fields) {
    std::ostringstream out;
    out << '[';
    for (std::size_t k = 0; k < fields.size(); ++k) {
        out << (k == 0 ? "" : ", ") << "{\"name\": " << Quoted(fields[k].name)
            << ", \"kind\": " << Quoted(fields[k].kind) << ", \"offset\": " << fields[k].offset << '}';
    }
    out << ']';
    return out.str();
}

// Writes each entry of a list on a line of its own.
template <class Entry, class Write>
void List(std::ostream& out, const char* name, const std::vector<Entry>& entries, Write write, bool last = false) {
    out << "  \"" << name << "\": [\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        out << "    {";
        // The callback writes the members only; the braces and the comma between entries belong to
        // this loop.
        write(entries[k]);
        out << '}' << (k + 1 < entries.size() ? "," : "") << '\n';
    }
    // JSON allows no comma after the final member, so the call for the last list in the object,
    // and no other, passes last as true.
    out << "  ]" << (last ? "" : ",") << '\n';
}

} // namespace

std::string Json(const Description& description) {
    std::ostringstream out;
    out << "{\n  \"pointerSize\": " << description.pointerSize << ",\n  \"tableSlots\": " << description.tableSlots
        << ",\n";
    // Each callback captures out by reference and writes to the same stream List was given, which
    // is how its members land between the braces List puts around an entry.
    List(out, "itemTypes", description.itemTypes, [&](const ItemTypeEntry& e) {
        out << "\"number\": " << e.number << ", \"record\": " << Quoted(e.record) << ", \"third\": " << Quoted(e.third)
            << ", \"carries\": " << Quoted(e.carries) << ", \"holds\": " << Quoted(e.holds)
            << ", \"value\": " << Quoted(e.value) << ", \"size\": " << e.size << ", \"thirdOffset\": " << e.thirdOffset
            << ", \"nextOffset\": " << e.nextOffset;
    });
    List(out, "subRecords", description.subRecords, [&](const SubRecordEntry& e) {
        out << "\"name\": " << Quoted(e.name) << ", \"carries\": " << Quoted(e.carries)
            << ", \"ownsMonthText\": " << (e.ownsMonthText ? "true" : "false") << ", \"size\": " << e.size
            << ", \"fields\": " << FieldsOf(e.fields);
    });
    List(out, "nodes", description.nodes, [&](const NodeEntry& e) {
        out << "\"name\": " << Quoted(e.name) << ", \"size\": " << e.size << ", \"fields\": " << FieldsOf(e.fields);
    });
    List(
        out, "structKinds", description.structKinds,
        [&](const StructKindEntry& e) {
            out << "\"number\": " << e.number << ", \"first\": " << Quoted(e.first)
                << ", \"second\": " << Quoted(e.second) << ", \"firstName\": " << Quoted(e.firstName);
            // A LetterTable has an empty below, so both keys are left out for it, not written as
            // "" and 0. A reader has to treat them as optional.
            if (!e.below.empty()) out << ", \"below\": " << Quoted(e.below) << ", \"nodeSize\": " << e.nodeSize;
        },
        true);
    out << "}\n";
    return out.str();
}

} // namespace brindle::description
