/*
 * Renders a finished view as text: small helpers build the pieces of a line as strings, and the
 * two print functions alone write to the stream. A structure starts with a heading that names its
 * three levels, followed by nested loops that indent by 0, 2 and 4 spaces in the order the view
 * holds. Nothing is flushed or checked here, so the caller has to look at the stream's state
 * afterwards.
 */
#include "text_printer.h"

#include <string>

#include "escape.h"
#include "item_text.h"

namespace brindle::viewer {
namespace {

// A plain capital is printed bare; any other char value goes through QuotedText.
std::string LetterText(char letter) {
    return letter >= 'A' && letter <= 'Z' ? std::string(1, letter) : QuotedText(std::string(1, letter));
}

std::string PriorText(const PriorLink& prior, const StructureView& structure) {
    switch (prior.to) {
    case PriorLink::To::Null: return "null";
    // The index is not range-checked: it must come from the same structure's first level.
    case PriorLink::To::Node: return LetterText(structure.first[prior.index].letter);
    default: return "outside the chain";
    }
}

std::string FirstLevelLine(const FirstLevel& level, const StructureView& structure) {
    // Table slots return early, so Prior and Table null appear on node lines only, as in
    // "DoubleTableNode C, Prior B, Table null".
    if (structure.firstIsTable) return structure.firstForm + " slot " + LetterText(level.letter);
    std::string line = structure.firstForm + ' ' + LetterText(level.letter);
    if (level.prior) line += ", Prior " + PriorText(*level.prior, structure);
    if (level.tableNull) line += ", Table null";
    return line;
}

std::string SecondLevelLine(const SecondLevel& level, const StructureView& structure) {
    return structure.secondForm + (structure.secondIsTable ? " slot " : " ") + LetterText(level.letter);
}

// With firstForm DoubleGroupNode, no table at either level and itemType 2, this gives
// "DoubleGroupNode chain, LetterNode chains, Item2 chains".
std::string Levels(const StructureView& structure) {
    const std::string first = structure.firstIsTable ? "LetterTable slots" : structure.firstForm + " chain";
    const std::string second = structure.secondIsTable ? "ItemTable slots" : "LetterNode chains";
    return first + ", " + second + ", Item" + std::to_string(structure.itemType) + " chains";
}

} // namespace

void PrintItemText(std::ostream& out, const ItemView& item) { out << ItemLine(item) << '\n'; }

void PrintStructureText(std::ostream& out, const StructureView& structure) {
    out << "Structure " << structure.kind << " of " << structure.itemCount << " Item" << structure.itemType << " ("
        << Levels(structure) << ")\n";
    for (const FirstLevel& first : structure.first) {
        out << FirstLevelLine(first, structure) << '\n';
        for (const SecondLevel& second : first.below) {
            out << "  " << SecondLevelLine(second, structure) << '\n';
            for (const ItemView& item : second.items) out << "    " << ItemLine(item) << '\n';
        }
    }
}

} // namespace brindle::viewer
