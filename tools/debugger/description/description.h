// The item types, sub-records, nodes and structure kinds as
// brindle/item_types.hpp and brindle/struct_kinds.hpp describe them, with the
// sizes and offsets of this build's records: what brindle_description writes
// out for the debugger views.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brindle::description {

// A field of a sub-record or node. Kinds: "i32" a signed 32-bit number,
// "u32" an unsigned one, "i8" the signed character of a letter, "chars4"
// four characters held in place, "text" a pointer to an owned text, "ptr"
// any other pointer.
struct Field {
    std::string name;
    std::string kind;
    std::size_t offset;
};

struct ItemTypeEntry {
    int number;
    std::string record;  // Item1 ... Item10
    std::string third;   // Clock or Calendar
    std::string carries; // TimeOfDay or Date
    std::string holds;   // OwnedText, OwnedSubRecord or InPlace
    std::string value;   // char for a text, else the sub-record
    std::size_t size;
    std::size_t thirdOffset;
    std::size_t nextOffset;
};

struct SubRecordEntry {
    std::string name;
    std::string carries;
    bool ownsMonthText;
    std::size_t size;
    std::vector<Field> fields; // in the order of the record
};

struct NodeEntry {
    std::string name;
    std::size_t size;
    std::vector<Field> fields; // in the order of the record
};

struct StructKindEntry {
    int number;
    std::string first;     // Chain, DoubleChain or LetterTable
    std::string second;    // LetterChain or ItemTable
    std::string firstName; // the record of the first level
    std::string below;     // the node's member holding the second level; empty for a LetterTable
    std::size_t nodeSize;  // 0 for a LetterTable
};

struct Description {
    std::size_t pointerSize;
    int tableSlots;
    std::vector<ItemTypeEntry> itemTypes;
    std::vector<SubRecordEntry> subRecords; // each once, in the order the item types first hold them
    std::vector<NodeEntry> nodes;           // LetterNode, then each kind's first-level node
    std::vector<StructKindEntry> structKinds;
};

// A text in double quotes, as the Python and JSON writers give a name.
inline std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// The description of the headers this program was compiled with.
Description Describe();

// What gdb's and lldb's views read it as (brindle_tables.py).
std::string PythonTables(const Description& description);
// The same as JSON, sizes and offsets included, for the views' test.
std::string Json(const Description& description);
// Visual Studio's views of every record, sub-record and node (brindle.natvis).
std::string Natvis(const Description& description);

} // namespace brindle::description
