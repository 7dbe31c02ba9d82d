// The description as Visual Studio's views (natvis): one Type for every
// sub-record, item record and node, in the form of the viewer's text and of
// the gdb and lldb views.
#include <sstream>

#include "description.h"

namespace brindle::description {
namespace {

// Opens the AutoVisualizer element that Natvis closes after the views. The XML declaration has to
// be the first characters of the output, so nothing may come between the opening of the raw string
// and it. The text inside the XML comment must not contain two hyphens in a row.
const char* const Heading = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- Brindle's records and nodes in Visual Studio's debugger, in the form of
     the viewer's text and of the gdb and lldb views. An item is one line:
     its identifier text, its code and its time or date, "->" marking an
     owned part; its children are the rest of its Next chain. A sub-record
     is one line too. A node shows its record and its letter; its rows are
     its fields: the letter nodes below it or the used slots of its table,
     each named by its letter, and its Next chain by letter. A pointer the
     records keep untyped (a LetterNode's Items, a table's slots) is left as
     it is: cast it to the structure's item type, (Item5*)node->Items, to
     see the item. The fields themselves are under each row's Raw View.
     brindle.props adds this file to a project; it can also be added to a
     project as a file of its own, or put in the user's Visualizers folder.
     Written by brindle_description from item_types.hpp and struct_kinds.hpp
     when the library was built. -->
<AutoVisualizer xmlns="http://schemas.microsoft.com/vstudio/debugger/natvis/2010">

)";

// Collects the views line by line. A call returns the writer itself, so calls can be chained, and
// a chain runs from left to right: write(2, a)(3, b) gives a after four spaces, then b after six
// on the next line.
class Writer {
public:
    // One line at depth (two spaces a level).
    Writer& operator()(int depth, const std::string& text) {
        out_ << std::string(static_cast<std::size_t>(2 * depth), ' ') << text << '\n';
        return *this;
    }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Gives the article with its trailing space, judged by the first letter alone. Only capitals are
// looked up, and word must not be empty because front() reads its first character.
std::string Article(const std::string& word) {
    return std::string("AEIOU").find(word.front()) == std::string::npos ? "a " : "an ";
}

// A sub-record's line: its fields in order, a text after "->" (or null).
std::string SubRecordLine(const SubRecordEntry& sub, const std::string& nullText) {
    // In a natvis display string a single brace encloses an expression and a doubled one stands
    // for the brace itself, so the record's own braces are written twice and each field's once.
    std::string line = sub.name + " {{ ";
    for (std::size_t k = 0; k < sub.fields.size(); ++k) {
        const Field& f = sub.fields[k];
        line += (k == 0 ? "" : ", ") + f.name;
        if (f.kind == "text") {
            // nullText names the one text field to be shown as null. For a text field F, the line
            // has "F -> null" when nullText is F and "F -> {F,s8}" otherwise.
            line += f.name == nullText ? " -> null" : " -> {" + f.name + ",s8}";
        } else {
            line += f.kind == "chars4" ? " {" + f.name + ",s8}" : " {" + f.name + "}";
        }
    }
    return line + " }}";
}

// Visual Studio takes the first DisplayString whose condition holds, so the lines for null texts
// come before the one without a condition. Put first, that one would match every time.
void SubRecordView(Writer& write, const SubRecordEntry& sub) {
    write(1, "<Type Name=\"" + sub.name + "\">");
    for (const Field& f : sub.fields) {
        if (f.kind == "text") {
            write(2, "<DisplayString Condition=\"" + f.name + " == 0\">" + SubRecordLine(sub, f.name) +
                         "</DisplayString>");
        }
    }
    // No field has an empty name, so this line shows each text through its pointer.
    write(2, "<DisplayString>" + SubRecordLine(sub, "") + "</DisplayString>");
    write(1, "</Type>");
}

// Chooses one of three forms by how the record holds its third field. The doubled brace opened in
// start is closed by each branch, so a new branch has to end its line with " }}" as well.
void ItemView(Writer& write, const ItemTypeEntry& item) {
    const std::string what = item.carries == "TimeOfDay" ? "the time of day" : "the date";
    const std::string start = item.record + " {{ Id {Id,s8}, Code {Code,d}, " + item.third;
    if (item.holds == "OwnedText") {
        write(1, "<!-- " + item.record + ": " + what + " as text. -->");
        write(1, "<Type Name=\"" + item.record + "\">");
        write(2, "<DisplayString>" + start + " -> {" + item.third + ",s8} }}</DisplayString>");
    } else if (item.holds == "OwnedSubRecord") {
        write(1, "<!-- " + item.record + ": " + what + " in an owned " + item.value + ". -->");
        write(1, "<Type Name=\"" + item.record + "\">");
        write(2, "<DisplayString Condition=\"" + item.third + " == 0\">" + start + " -> null }}</DisplayString>");
        // Dereferencing makes the debugger show the sub-record through its own view, not as an
        // address. The null case stands above it because there is then nothing to dereference.
        write(2, "<DisplayString>" + start + " -> {*" + item.third + "} }}</DisplayString>");
    } else {
        write(1,
              "<!-- " + item.record + ": " + what + " in " + Article(item.value) + item.value + " held in place. -->");
        write(1, "<Type Name=\"" + item.record + "\">");
        write(2, "<DisplayString>" + start + " {" + item.third + "} }}</DisplayString>");
    }
    // The list starts at Next and not at the item, whose own line is already shown, so an item at
    // the end of its chain has no children. ValueNode is evaluated in each linked item, so *this
    // there is that item.
    write(2, "<Expand>")(3, "<LinkedListItems>")(4, "<HeadPointer>Next</HeadPointer>");
    write(4, "<NextPointer>Next</NextPointer>")(4, "<ValueNode>*this</ValueNode>")(3, "</LinkedListItems>");
    write(2, "</Expand>")(1, "</Type>");
}

// The nodes of a chain that starts at member, each named by its letter.
void LetterChain(Writer& write, const std::string& member) {
    write(3, "<Synthetic Name=\"" + member + "\">")(4, "<DisplayString>{" + member + "}</DisplayString>");
    write(4, "<Expand>")(5, "<CustomListItems>")(6, "<Variable Name=\"node\" InitialValue=\"" + member + "\"/>");
    // The test for null comes before the row, so a null member gives no rows and the last node
    // ends the loop before its Letter would be read.
    write(6, "<Loop>")(7, "<Break Condition=\"node == 0\"/>")(7, "<Item Name=\"[{node->Letter,c}]\">*node</Item>");
    write(7, "<Exec>node = node->Next</Exec>")(6, "</Loop>")(5, "</CustomListItems>")(4, "</Expand>");
    write(3, "</Synthetic>");
}

// The used slots of the table member points at, each named by its letter.
void TableSlots(Writer& write, const std::string& member, int slots) {
    std::string used;
    // Spells the count out as a sum of comparisons, each worth 1 for a used slot. With slots 2 and
    // member T it is "(T[0] != 0) + (T[1] != 0)". slots must be at least 1, or the expression is
    // empty.
    for (int k = 0; k < slots; ++k) used += (k == 0 ? "(" : " + (") + member + "[" + std::to_string(k) + "] != 0)";
    const std::string count = std::to_string(slots);
    write(3, "<Synthetic Name=\"" + member + "\">");
    write(4, "<DisplayString Condition=\"" + member + " == 0\">null</DisplayString>");
    write(4, "<DisplayString>ItemTable, {" + used + "} of " + count + " slots used</DisplayString>");
    write(4, "<Expand>")(5, "<CustomListItems>")(6, "<Variable Name=\"slot\" InitialValue=\"0\"/>")(6, "<Loop>");
    // Null is tested first, so no slot is read through a null table; the second test ends the loop
    // after the last slot.
    write(7, "<Break Condition=\"" + member + " == 0 || slot == " + count + "\"/>");
    write(7, "<If Condition=\"" + member + "[slot] != 0\">");
    // The letter comes from the slot's index, 0 giving A and 2 giving C. The sum is an int, so it
    // is cast back to char for the c format.
    write(8, "<Item Name=\"[{(char)('A' + slot),c}]\">" + member + "[slot]</Item>")(7, "</If>");
    // The step stands outside the If: an empty slot must advance the index too, or the loop would
    // stay on it and the letters would no longer match.
    write(7, "<Exec>slot++</Exec>")(6, "</Loop>")(5, "</CustomListItems>")(4, "</Expand>")(3, "</Synthetic>");
}

// A node's line is its record and letter; its rows are its fields but the
// letter, chains and tables expanded by letter.
void NodeView(Writer& write, const NodeEntry& node, const StructKindEntry* kind, int slots) {
    write(1, "<Type Name=\"" + node.name + "\">")(2, "<DisplayString>" + node.name + " {Letter,c}</DisplayString>");
    write(2, "<Expand>");
    for (const Field& f : node.fields) {
        // kind is null for a node without a second level of its own, so it is tested before below
        // is read; such a node then has no field treated as below.
        const bool below = kind != nullptr && f.name == kind->below;
        if (f.name == "Letter") continue;
        if (f.name == "Next" || (below && kind->second == "LetterChain")) {
            LetterChain(write, f.name);
        } else if (below) {
            TableSlots(write, f.name, slots);
        } else {
            write(3, "<Item Name=\"" + f.name + "\">" + f.name + "</Item>");
        }
    }
    write(2, "</Expand>")(1, "</Type>");
}

// Kinds with an empty below are passed over, so a LetterTable is never returned. The result points
// into description and is valid only as long as its structKinds are unchanged. Null tells Natvis
// and NodeView that the node is not a first-level one.
const StructKindEntry* KindOfNode(const Description& description, const std::string& node) {
    for (const StructKindEntry& kind : description.structKinds) {
        if (kind.firstName == node && !kind.below.empty()) return &kind;
    }
    return nullptr;
}

} // namespace

std::string Natvis(const Description& description) {
    Writer write;
    write(1, "<!-- The sub-records. -->");
    for (const SubRecordEntry& sub : description.subRecords) SubRecordView(write, sub);
    write(0, "");
    for (const ItemTypeEntry& item : description.itemTypes) ItemView(write, item);
    write(0, "");
    for (const NodeEntry& node : description.nodes) {
        const StructKindEntry* kind = KindOfNode(description, node.name);
        if (kind == nullptr) {
            // The two chained calls write one XML comment over two lines: the first opens it and
            // the second closes it, so they have to stay together. front() needs the node to have
            // at least one field.
            write(1, "<!-- The second level. " + node.fields.front().name +
                         ", the head of an item chain of the structure's item")(
                1, "     type, which the record does not name, is left as it is. -->");
        } else {
            write(1, "<!-- First level of kind " + std::to_string(kind->number) + ": " +
                         (kind->second == "LetterChain" ? "its letter nodes" : "the used slots of its ItemTable") +
                         " by letter" + (kind->first == "DoubleChain" ? ", linked both ways. -->" : ". -->"));
        }
        NodeView(write, node, kind, description.tableSlots);
    }
    return Heading + write.Text() + "\n</AutoVisualizer>\n";
}

} // namespace brindle::description
