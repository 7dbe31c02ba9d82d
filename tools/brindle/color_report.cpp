/*
 * Writes the result of a colour-list check to a stream as plain text: the totals, then notes and
 * warnings, the initials in use, the largest structure that can be built, and last the lines with
 * findings. The check and the capacity are worked out beforehand and only read here, and no state
 * is kept between calls. The file name, the lines' names and the library's failure text pass
 * through QuotedText, so that a control character in them cannot break the layout.
 */
#include "color_report.h"

#include <string_view>
#include <utility>

#include "brindle/struct_kinds.hpp"

#include "escape.h"

namespace brindle::viewer {
namespace {

// Long lines are shown by their start.
constexpr std::size_t ShownCharacters = 60;

// The line in double quotes, with the invisible no-break space and
// byte-order mark written as their bytes too.
std::string Shown(const std::string& name) {
    // The cut comes before the escaping, so that no escape is split. It counts bytes: a UTF-8
    // sequence cut in two is written as \xHH.
    std::string shown = QuotedText(name.substr(0, ShownCharacters));
    // Both sequences are valid UTF-8, so QuotedText leaves them as they are, and they would be
    // invisible in the report.
    for (const auto& [raw, escaped] : {std::pair<std::string_view, std::string_view>{"\xC2\xA0", "\\xC2\\xA0"},
                                       {"\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"}}) {
        // The search goes on after the replacement, which is plain ASCII: two no-break spaces in a
        // row become \xC2\xA0\xC2\xA0.
        for (std::size_t at = shown.find(raw); at != std::string::npos; at = shown.find(raw, at + escaped.size())) {
            shown.replace(at, raw.size(), escaped);
        }
    }
    // The dots stand outside the closing quote, so they cannot be read as part of the name. A name
    // of 60 bytes gets none, one of 61 does.
    return name.size() > ShownCharacters ? shown + "..." : shown;
}

// The plural is a bare "s", so thing must be a noun that takes one: "0 lines", "1 line", "2
// lines".
std::string Counted(std::size_t count, const char* thing) {
    return std::to_string(count) + ' ' + thing + (count == 1 ? "" : "s");
}

std::string Joined(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) text += (text.empty() ? "" : "; ") + finding.text;
    return text;
}

// The lines shown, then how many more there are of each fault.
void PrintLines(std::ostream& out, const char* title, const LineGroup& lines) {
    out << title << " (" << lines.count << ")" << (lines.count == 0 ? ": none\n" : ":\n");
    for (const CheckedLine& line : lines.shown) {
        out << "  line " << line.number << ": " << Shown(line.name) << ": " << Joined(line.findings) << '\n';
    }
    // The rest is told by fault. A line can have several findings, so these numbers may add up to
    // more than the lines not shown.
    if (lines.shown.size() == lines.count) return;
    out << "  " << lines.count - lines.shown.size() << " more not shown:";
    const char* separator = " ";
    // The cast needs the Fault values to run from 0 to FaultCount - 1 without a gap, in step with
    // the two arrays.
    for (std::size_t k = 0; k < FaultCount; ++k) {
        if (lines.byFault[k] == lines.shownByFault[k]) continue;
        out << separator << FaultName(static_cast<Fault>(k)) << " (" << lines.byFault[k] - lines.shownByFault[k] << ")";
        separator = ", ";
    }
    out << '\n';
}

// The letters with at least one name, and the grid of counts by initials,
// rows for the first initials that occur.
void PrintInitials(std::ostream& out, const ColorListCheck& check) {
    // Row k of the table belongs to a first initial and column k to a second, so one pass over k
    // finds both. With "Alice Blue" alone, initials[0][1] is 1: firsts becomes "A" and seconds
    // "B".
    std::string firsts, seconds;
    for (std::size_t k = 0; k < 26; ++k) {
        bool first = false, second = false;
        for (std::size_t j = 0; j < 26; ++j) {
            first = first || check.initials[k][j] > 0;
            second = second || check.initials[j][k] > 0;
        }
        if (first) firsts += static_cast<char>('A' + k);
        if (second) seconds += static_cast<char>('A' + k);
    }
    out << "first initials (" << firsts.size() << "): " << (firsts.empty() ? "none" : firsts) << '\n';
    out << "second initials (" << seconds.size() << "): " << (seconds.empty() ? "none" : seconds) << '\n';
    if (firsts.empty()) return;
    out << "different names by initials (first down, second across; . none, + 10 or more):\n";
    // The four leading spaces match the start of each row below: two spaces, the initial and a
    // space.
    out << "    ABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
    for (const char first : firsts) {
        out << "  " << first << ' ';
        for (const std::size_t count : check.initials[static_cast<std::size_t>(first - 'A')]) {
            // One character per cell keeps the columns straight. Counts stop at CellLimit, so a
            // stored 10 means ten or more; a limit below 10 would make "+" unreachable.
            out << (count == 0 ? '.' : count > 9 ? '+' : static_cast<char>('0' + count));
        }
        out << '\n';
    }
}

void PrintCapacity(std::ostream& out, const ColorListCheck& check, const StructureCapacity& capacity) {
    out << "largest structure it fills: ";
    // Tested before the capacity, so that a list without drawable names gets this answer whatever
    // the variant holds.
    if (check.drawable == 0) {
        out << "none (no name can be drawn)\n";
        return;
    }
    if (std::holds_alternative<NotAsked>(capacity)) {
        out << "not asked (--no-build)\n";
        return;
    }
    if (const auto* unknown = std::get_if<std::string>(&capacity)) {
        out << "not known (" << *unknown << ")\n";
        return;
    }
    // The other two alternatives have returned by now. A new one in StructureCapacity needs its
    // own branch above, or std::get throws here.
    const LargestBuild& largest = std::get<LargestBuild>(capacity);
    if (largest.failedCount == 0) {
        out << Counted(static_cast<std::size_t>(largest.count), "item")
            << (largest.count == MaxItemCount ? " (the most a structure holds)\n" : " (one per different name)\n");
        return;
    }
    // A build failed although the list has names: the line gives the largest count that worked,
    // then the count that failed and the library's own words.
    out << (largest.count == 0 ? std::string("none") : Counted(static_cast<std::size_t>(largest.count), "item"))
        << ", though there are " << (check.moreDifferent ? "more than " : "") << check.different
        << " different names: the library's build of " << Counted(static_cast<std::size_t>(largest.failedCount), "item")
        << " ends with " << QuotedText(largest.failure) << '\n';
    // The list holds enough different names for the count that failed, so
    // what made the library refuse it was its draws, not the list's size.
    if (largest.refused && static_cast<std::size_t>(largest.failedCount) <= check.different) {
        out << "  (it gives up when its draws keep repeating names it has placed: a few names of this list are\n"
               "  listed far more often than the rest, so the last different names are seldom drawn)\n";
    }
}

} // namespace

void PrintColorReport(std::ostream& out, const std::string& fileName, const ColorListCheck& check,
                      const StructureCapacity& capacity) {
    out << QuotedText(fileName) << ": " << Counted(check.lines, "line") << " (" << check.emptyLines << " empty), "
        << Counted(check.drawable, "drawable name") << ", " << (check.moreDifferent ? "more than " : "")
        << check.different << " different\n";
    for (const std::string& note : check.notes) out << "note: " << note << '\n';
    for (const std::string& warning : check.warnings) out << "warning: " << warning << '\n';
    PrintInitials(out, check);
    PrintCapacity(out, check, capacity);
    PrintLines(out, "lines never drawn", check.neverDrawn);
    // This section is left out when empty, while the one above is printed even then, with "none".
    if (check.drawnOddly.count != 0) PrintLines(out, "lines drawn, but not quite as they read", check.drawnOddly);
}

} // namespace brindle::viewer
