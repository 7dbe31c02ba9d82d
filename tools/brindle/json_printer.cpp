/*
 * Writes JSON by joining strings and streaming them, with no document tree in between. Names and
 * texts go through JsonString, while numbers and null are written bare. A structure nests first
 * level, second level and items, with one item per line. The head functions open an object and end
 * in a comma and a space; PrintStructureJson then adds the array key and later closes both, so the
 * two sides have to change together.
 */
#include "json_printer.h"

#include <string>
#include <variant>
#include <vector>

#include "escape.h"

namespace brindle::viewer {
namespace {

std::string Key(const std::string& name) { return JsonString(name) + ": "; }

std::string SubFieldJson(const SubField& field) {
    if (field.null) return Key(field.name) + "null";
    if (const auto* number = std::get_if<std::int32_t>(&field.value)) {
        return Key(field.name) + std::to_string(*number);
    }
    return Key(field.name) + JsonString(std::get<std::string>(field.value));
}

std::string ThirdFieldJson(const ThirdField& field) {
    // A null part is a bare null, without the record name or the owned flag.
    if (field.null) return "null";
    if (field.record.empty()) return JsonString(field.text);
    std::string text = "{" + Key("record") + JsonString(field.record) + ", " + Key("owned") +
                       (field.holding == Holding::Owned ? "true" : "false");
    // Sub-fields sit beside record and owned in the same object, so none may take either name.
    for (const SubField& sub : field.subFields) text += ", " + SubFieldJson(sub);
    return text + "}";
}

// The item's fields as "key: value" texts, in record order.
std::vector<std::string> ItemFields(const ItemView& item) {
    return {Key("record") + JsonString(item.record),
            Key("Id") + (item.idNull ? std::string("null") : JsonString(item.id)),
            Key("Code") + std::to_string(item.code), Key(item.third.name) + ThirdFieldJson(item.third)};
}

std::string Join(const std::vector<std::string>& fields, const char* separator) {
    std::string text;
    // An empty text marks the first field, which works because each field starts with its key and
    // so is never empty.
    for (const std::string& field : fields) text += (text.empty() ? "" : separator) + field;
    return text;
}

// An item inside a structure: one line.
std::string ItemJson(const ItemView& item) { return "{" + Join(ItemFields(item), ", ") + "}"; }

std::string Letter(char letter) { return JsonString(std::string(1, letter)); }

std::string PriorJson(const PriorLink& prior, const StructureView& structure) {
    switch (prior.to) {
    case PriorLink::To::Null: return "null";
    // index is a position in structure.first, and the link is shown as that node's letter.
    case PriorLink::To::Node: return Letter(structure.first[prior.index].letter);
    default: return JsonString("outside the chain");
    }
}

// The opening of a first-level entry: a node with its Letter (and Prior), or
// a LetterTable slot.
std::string FirstLevelHead(const FirstLevel& level, const StructureView& structure) {
    std::string head = "{" + Key("Letter") + Letter(level.letter) + ", ";
    if (structure.firstIsTable) return head + Key("slot") + std::to_string(LetterSlot(level.letter)) + ", ";
    head += Key("node") + JsonString(structure.firstForm) + ", ";
    // Prior is left out when the level has no such link, but written as null when the link is
    // there and null.
    if (level.prior) head += Key("Prior") + PriorJson(*level.prior, structure) + ", ";
    if (structure.secondIsTable) head += Key("Table") + (level.tableNull ? "null" : JsonString("ItemTable")) + ", ";
    return head;
}

std::string SecondLevelHead(const SecondLevel& level, const StructureView& structure) {
    std::string head = "{" + Key("Letter") + Letter(level.letter) + ", ";
    if (structure.secondIsTable) return head + Key("slot") + std::to_string(LetterSlot(level.letter)) + ", ";
    return head + Key("node") + JsonString("LetterNode") + ", ";
}

// Writes the entries of a JSON array, one per line at the given indentation.
template <class Range, class Write>
void Entries(std::ostream& out, const Range& range, const std::string& indent, Write write) {
    // The separator goes before each entry but the first, so there is no trailing comma, which
    // JSON forbids. An empty range writes nothing, and the caller's closing newline and bracket
    // still make a valid empty array.
    const char* separator = "";
    for (const auto& entry : range) {
        out << separator << '\n' << indent;
        write(entry);
        separator = ",";
    }
}

} // namespace

// An item alone: a field a line, indented as a structure's fields are.
void PrintItemJson(std::ostream& out, const ItemView& item) {
    out << "{\n  " << Join(ItemFields(item), ",\n  ") << "\n}\n";
}

void PrintStructureJson(std::ostream& out, const StructureView& structure) {
    out << "{\n  " << Key("kind") << structure.kind << ",\n  " << Key("itemType") << structure.itemType << ",\n  "
        << Key("itemCount") << structure.itemCount << ",\n  " << Key("root") << JsonString(structure.firstForm)
        << ",\n  " << Key("first") << '[';
    // The array's key follows the second level's form, so whatever reads the output must accept
    // both names.
    const std::string secondKey = structure.secondIsTable ? "slots" : "letters";
    // Entries are indented by 4, 6 and 8 spaces from the outer level to the inner, and each
    // closing bracket returns to the indentation of the entry it ends.
    Entries(out, structure.first, "    ", [&](const FirstLevel& first) {
        out << FirstLevelHead(first, structure) << Key(secondKey) << '[';
        Entries(out, first.below, "      ", [&](const SecondLevel& second) {
            out << SecondLevelHead(second, structure) << Key("items") << '[';
            Entries(out, second.items, "        ", [&](const ItemView& item) { out << ItemJson(item); });
            out << "\n      ]}";
        });
        out << "\n    ]}";
    });
    out << "\n  ]\n}\n";
}

} // namespace brindle::viewer
