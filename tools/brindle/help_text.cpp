/*
 * Builds the text of brindle --help as one string. The usage, options and exit statuses are fixed
 * text, while the two tables in the middle are made from the compile-time descriptions of
 * structure kinds and item types. For each table an integer sequence is expanded into one template
 * instance per number, and each instance returns a finished line. A kind or type added inside the
 * First and Last constants thus appears without a change to the table code, as long as its
 * description has the members read here.
 */
#include "help_text.h"

#include <utility>

#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle::viewer {
namespace {

// The start of a table line: the number, then the text in a column of its own.
std::string TableLine(int number, std::size_t width, const std::string& name) {
    // The name starts at column width, or one space after a number that reaches it. With width 5,
    // 7 gives "  7  " and 10 gives "  10 ", so the names line up.
    std::string line = "  " + std::to_string(number);
    line.resize(std::max(line.size() + 1, width), ' ');
    return line + name;
}

template <class Kind>
std::string KindLine() {
    std::string line = TableLine(Kind::Number, 5, Kind::FirstName);
    // Only the first level's wording is chosen here; a FirstLevel value without a case would add
    // nothing to the line.
    switch (Kind::First) {
    case FirstLevel::Chain: line += " chain"; break;
    case FirstLevel::DoubleChain: line += " chain (with Prior links)"; break;
    case FirstLevel::LetterTable: line += " of 26 slots"; break;
    }
    // Any second level other than LetterChain is described as ItemTables, so a third one would
    // need its own wording.
    line += Kind::Second == SecondLevel::LetterChain ? " / LetterNode chains" : " / ItemTables of 26 slots";
    return line + '\n';
}

std::string Quoted(const char* text) { return std::string("\"") + text + '"'; }

// What a sub-record's month is, for the two that have a month text.
template <class Sub>
std::string MonthNote() {
    // The abbreviations are shown as a range, from the first month (index 0) to the twelfth (index
    // 11).
    if constexpr (std::is_same_v<Sub, AbbrDate>) {
        return " (month " + Quoted(MonthAbbreviations[0]) + " ... " + Quoted(MonthAbbreviations[11]) + ")";
    } else if constexpr (SubRecord<Sub>::OwnsMonthText) {
        // The arrow marks a month text held by pointer, as it does for owned parts in the item
        // lines.
        return " (month -> " + Quoted(MonthNamesInFull[0]) + " ...)";
    } else {
        return "";
    }
}

template <class Type>
std::string ItemTypeLine() {
    std::string line = TableLine(Type::Number, 5, "Item" + std::to_string(Type::Number));
    // Pads to a second column at 13: "  1  Item1" has 10 characters and "  10 Item10" has 11, so
    // both get their field name at the same place.
    line.resize(std::max(line.size() + 1, std::size_t{13}), ' ');
    line += Type::ThirdName;
    // Decided at compile time, so that Type::Value and SubRecord are used only for types that hold
    // a sub-record; a type with an owned text need not provide them.
    if constexpr (Type::Holds == Holding::OwnedText) {
        line += Type::Carries == Carried::TimeOfDay ? " -> \"hh:mm:ss\" text" : " -> \"dd-mm-yyyy\" text";
    } else {
        using Sub = typename Type::Value;
        // The arrow stands for a sub-record behind an owned pointer; without it the record lies
        // inside the item itself.
        line += Type::Holds == Holding::OwnedSubRecord ? std::string(" -> ") + SubRecord<Sub>::Name + " sub-record"
                                                       : std::string(" ") + SubRecord<Sub>::Name + " held in place";
        line += MonthNote<Sub>();
    }
    return line + '\n';
}

// Offsets count from 0, so the first line is for FirstStructKind itself. The fold joins the lines
// in ascending order and needs at least one offset: a + fold over an empty pack does not compile.
template <int... Offsets>
std::string KindLines(std::integer_sequence<int, Offsets...>) {
    return (KindLine<StructKind<FirstStructKind + Offsets>>() + ...);
}

// The same expansion for item types: every number from FirstItemType to LastItemType must have an
// ItemType description.
template <int... Offsets>
std::string ItemTypeLines(std::integer_sequence<int, Offsets...>) {
    return (ItemTypeLine<ItemType<FirstItemType + Offsets>>() + ...);
}

} // namespace

std::string NumberRange(int first, int last) { return std::to_string(first) + " to " + std::to_string(last); }

std::string HelpText() {
    // Adjacent literals are joined by the compiler, and + is needed only around the computed
    // parts. Each + must have a std::string on one side, which NumberRange, KindLines and
    // ItemTypeLines provide. Line breaks are set by hand, so longer numbers in the COUNT range
    // lengthen that line.
    return "usage: brindle item TYPE [ID] [--format FORMAT] [--colors FILE]\n"
           "       brindle struct KIND TYPE COUNT [--format FORMAT] [--colors FILE]\n"
           "       brindle replay FILE [--format FORMAT]\n"
           "       brindle colors [FILE] [--no-build]\n"
           "       brindle --help | -h\n"
           "       brindle --version\n"
           "\n"
           "item prints one item of TYPE with the identifier ID (two words, quoted) or a\n"
           "drawn one; struct prints the structure GetStructKIND(TYPE, COUNT) holding\n"
           "COUNT (" +
           NumberRange(MinItemCount, MaxItemCount) +
           ") items of TYPE; replay rebuilds the structure or item saved in FILE\n"
           "(struct's or item's json form, or brindle/replay.hpp's), checks it and\n"
           "prints it; colors checks a colour list and tells which of its lines can\n"
           "be drawn, why the others never are, and the largest structure the\n"
           "library builds from it.\n"
           "\n"
           "KIND, the structure's shape (first level / second level, item chains below):\n" +
           KindLines(std::make_integer_sequence<int, LastStructKind - FirstStructKind + 1>{}) +
           "TYPE, the item record (its third field):\n" +
           ItemTypeLines(std::make_integer_sequence<int, LastItemType - FirstItemType + 1>{}) +
           "\n"
           "Options (anywhere on the line; \"--\" ends them, for an ID that starts with \"-\"):\n"
           "  --format FORMAT, --format=FORMAT\n"
           "      text (an indented tree, the default), dot (a Graphviz graph, e.g. for\n"
           "      dot -Tsvg) or json; for item, struct and replay\n"
           "  --colors FILE, --colors=FILE\n"
           "      the colour list to use; for colors, the same as its FILE\n"
           "  --no-build\n"
           "      for colors: do not ask the library for the largest structure; it is\n"
           "      asked in a child process that loads the whole list, which takes about\n"
           "      as much memory as the list's drawable names\n"
           "  -h, --help     this text\n"
           "  --version      the version of brindle\n"
           "\n"
           "The colour list: the library reads \"Colors.txt\" from its current directory.\n"
           "Without --colors, the viewer takes ./Colors.txt, else the Colors.txt beside\n"
           "the program, else the installed default list, and says on standard error\n"
           "when it takes one of the last two.\n"
           "\n"
           "Exit status:\n"
           "  0  printed (colors: at least one name can be drawn)\n"
           "  1  the library returned null (it printed why on standard output); the\n"
           "     colour list is missing or cannot be read or handed to the library;\n"
           "     what the library returned fails the checks of brindle/check.hpp; the\n"
           "     output could not be written; replay: FILE cannot be read or is not\n"
           "     a saved structure or item (it says what is wrong, and on which line);\n"
           "     colors: no name can be drawn\n"
           "  2  bad usage; colors: the list is not a regular file (a directory, a\n"
           "     device or a FIFO), which the library does not read either\n";
}

} // namespace brindle::viewer
