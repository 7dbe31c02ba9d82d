#include "color_report.h"

#include <string_view>
#include <utility>

#include "escape.h"

namespace brindle::viewer {
namespace {

// Long lines are shown by their start.
constexpr std::size_t ShownCharacters = 60;

// The line in double quotes, with the invisible no-break space and
// byte-order mark written as their bytes too.
std::string Shown(const std::string& name) {
    std::string shown = QuotedText(name.substr(0, ShownCharacters));
    for (const auto& [raw, escaped] : {std::pair<std::string_view, std::string_view>{"\xC2\xA0", "\\xC2\\xA0"},
                                       {"\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"}}) {
        for (std::size_t at = shown.find(raw); at != std::string::npos; at = shown.find(raw, at + escaped.size())) {
            shown.replace(at, raw.size(), escaped);
        }
    }
    return name.size() > ShownCharacters ? shown + "..." : shown;
}

std::string Counted(std::size_t count, const char* thing) {
    return std::to_string(count) + ' ' + thing + (count == 1 ? "" : "s");
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

void PrintLines(std::ostream& out, const char* title, const std::vector<CheckedLine>& lines) {
    out << title << " (" << lines.size() << ")" << (lines.empty() ? ": none\n" : ":\n");
    for (const CheckedLine& line : lines) {
        out << "  line " << line.number << ": " << Shown(line.name) << ": " << Joined(line.reasons) << '\n';
    }
}

// The letters with at least one name, and the grid of counts by initials,
// rows for the first initials that occur.
void PrintInitials(std::ostream& out, const ColorListCheck& check) {
    std::string firsts, seconds;
    for (int k = 0; k < 26; ++k) {
        bool first = false, second = false;
        for (int j = 0; j < 26; ++j) {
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
    out << "    ABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
    for (const char first : firsts) {
        out << "  " << first << ' ';
        for (const std::size_t count : check.initials[first - 'A']) {
            out << (count == 0 ? '.' : count > 9 ? '+' : static_cast<char>('0' + count));
        }
        out << '\n';
    }
}

} // namespace

void PrintColorReport(std::ostream& out, const std::string& fileName, const ColorListCheck& check) {
    out << QuotedText(fileName) << ": " << Counted(check.lines, "line") << " (" << check.emptyLines << " empty), "
        << Counted(check.drawable, "drawable name") << ", " << check.different << " different\n";
    for (const std::string& note : check.notes) out << "note: " << note << '\n';
    for (const std::string& warning : check.warnings) out << "warning: " << warning << '\n';
    PrintInitials(out, check);
    const std::size_t largest = LargestStructure(check);
    out << "largest structure it fills: ";
    if (largest == 0) {
        out << "none (no name can be drawn)\n";
    } else {
        out << Counted(largest, "item")
            << (largest == StructureLimit ? " (the most a structure holds)\n" : " (one per different name)\n");
    }
    PrintLines(out, "lines never drawn", check.neverDrawn);
    if (!check.drawnOddly.empty()) PrintLines(out, "lines drawn, but not quite as they read", check.drawnOddly);
}

} // namespace brindle::viewer
