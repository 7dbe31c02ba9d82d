// The description as the Python tables brindle_records reads: names and
// field kinds only, since the views lay the records out for the pointer
// width of whatever program they look at.
#include <set>
#include <sstream>

#include "description.h"

namespace brindle::description {
namespace {

// Gives a Python list of pairs, which keeps the record's order: fields A of kind i32 and B of kind
// ptr become [("A", "i32"), ("B", "ptr")]. Offsets are left out.
std::string FieldsOf(const std::vector<Field>& fields) {
    std::string out = "[";
    for (std::size_t k = 0; k < fields.size(); ++k) {
        out += (k == 0 ? "(" : ", (") + Quoted(fields[k].name) + ", " + Quoted(fields[k].kind) + ")";
    }
    return out + "]";
}

} // namespace

// Builds the module as text, its docstring first. Python accepts a comma after the last element,
// so each loop ends every entry with one and needs no test for the last.
std::string PythonTables(const Description& description) {
    std::ostringstream out;
    out << "\"\"\"The records, sub-records, nodes and structure kinds as brindle/item_types.hpp\n"
           "and brindle/struct_kinds.hpp describe them, written by brindle_description\n"
           "when the library was built. Field kinds: \"i32\" a signed 32-bit number, \"u32\"\n"
           "an unsigned one, \"i8\" a letter, \"chars4\" four characters held in place,\n"
           "\"text\" a pointer to an owned text, \"ptr\" any other pointer.\"\"\"\n\n"
        << "TABLE_SLOTS = " << description.tableSlots << "\n\n";

    out << "# Item types: number, record, third field, what it carries, how the record\n"
           "# holds it, and what it holds (\"char\" for a text, else a sub-record).\n"
           "ITEM_TYPES = [\n";
    for (const ItemTypeEntry& e : description.itemTypes) {
        out << "    (" << e.number << ", " << Quoted(e.record) << ", " << Quoted(e.third) << ", " << Quoted(e.carries)
            << ", " << Quoted(e.holds) << ", " << Quoted(e.value) << "),\n";
    }
    out << "]\n\n# The sub-records: what each carries and its fields.\nSUB_RECORDS = {\n";
    // The name is the dictionary key here and in NODES, so names must be unique: Python would keep
    // only the last of two equal ones.
    for (const SubRecordEntry& e : description.subRecords) {
        out << "    " << Quoted(e.name) << ": (" << Quoted(e.carries) << ", " << FieldsOf(e.fields) << "),\n";
    }
    out << "}\n\n# Structure kinds: number, first level, second level, and the record of the\n"
           "# first level.\nSTRUCT_KINDS = [\n";
    for (const StructKindEntry& e : description.structKinds) {
        out << "    (" << e.number << ", " << Quoted(e.first) << ", " << Quoted(e.second) << ", " << Quoted(e.firstName)
            << "),\n";
    }
    out << "]\n\n# The node records and their fields.\nNODES = {\n";
    for (const NodeEntry& e : description.nodes) out << "    " << Quoted(e.name) << ": " << FieldsOf(e.fields) << ",\n";

    // A LetterNode's Items lead to an item chain; a first-level node's
    // member below leads to a LetterNode chain or an ItemTable.
    std::ostringstream below, holds;
    std::set<std::string> written; // the second levels already in BELOW
    // Written by hand since it belongs to the LetterNode, not to a kind's below. None goes out
    // without quotes, as the Python value and not a text.
    holds << "    \"Items\": None,\n";
    for (const StructKindEntry& e : description.structKinds) {
        // The test for an empty below comes first, so a LetterTable does not enter its second
        // level in the set and block a later chain's row. For a Chain and then a DoubleChain that
        // both lead to a LetterChain, only the first writes rows; this relies on kinds with the
        // same second level using the same member name.
        if (e.below.empty() || !written.insert(e.second).second) continue;
        below << "    " << Quoted(e.second) << ": " << Quoted(e.below) << ",\n";
        holds << "    " << Quoted(e.below) << ": " << Quoted(e.second == "LetterChain" ? "LetterNode" : "ItemTable")
              << ",\n";
    }
    // One pass fills both tables, but they are printed one after the other, so their rows wait in
    // separate streams until here.
    out << "}\n\n# The member of a first-level node that holds each kind of second level.\nBELOW = {\n"
        << below.str() << "}\n\n# What the first field of each node leads to: a node or table, or None for\n"
        << "# an item chain.\nHOLDS = {\n"
        << holds.str() << "}\n";
    return out.str();
}

} // namespace brindle::description
