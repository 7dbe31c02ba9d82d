#include "color_check.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "brindle/item_texts.hpp"

#include "escape.h"

namespace brindle::viewer {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// The oddities of a name that explain, or go with, why it is not drawn.
void AddFaults(std::string_view name, std::vector<std::string>& reasons) {
    if (name.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        reasons.push_back("a byte-order mark (EF BB BF) at the start of the line");
    }
    if (name.front() == ' ') reasons.push_back("a leading space");
    if (name.back() == ' ') reasons.push_back("a trailing space");
    if (name.find("  ") != std::string_view::npos) reasons.push_back("a doubled space");
    if (name.find('\t') != std::string_view::npos) reasons.push_back("a tab");
    const auto control = std::find_if(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
    if (control != name.end()) {
        reasons.push_back("a control character (" + HexByte(static_cast<unsigned char>(*control)) + ")");
    }
    bool utf8Space = false, latin1Space = false;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = Utf8SequenceLength(name, at);
        if (length == 2 && name.substr(at, 2) == "\xC2\xA0") utf8Space = true;
        if (length == 0 && static_cast<unsigned char>(name[at]) == 0xA0) latin1Space = true;
        at += std::max<std::size_t>(length, 1);
    }
    if (utf8Space) reasons.push_back("a no-break space (UTF-8 C2 A0)");
    if (latin1Space) reasons.push_back("a no-break space (Latin-1 A0)");
}

// Which part of the rule an undrawable name breaks.
std::string RuleBroken(std::string_view name) {
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos || space != name.rfind(' ') || space == 0 || space + 1 == name.size()) {
        return "not two words split by one space";
    }
    if (!IsCapitalLetter(name.front())) return "the first word does not start with a capital A to Z";
    return "the second word does not start with a capital A to Z";
}

// Takes the lines one by one into the check.
class LineChecker {
public:
    explicit LineChecker(ColorListCheck& check) : check_(check) {}

    void Line(std::string_view line) {
        ++check_.lines;
        const std::size_t number = check_.lines;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> reasons;
        const std::size_t nul = line.find('\0');
        if (nul != std::string_view::npos) {
            line = line.substr(0, nul);
            reasons.push_back("a NUL byte after " + std::to_string(nul) + " characters ends the name");
        }
        if (line.empty()) {
            if (nul == std::string_view::npos) {
                ++check_.emptyLines;
            } else {
                check_.neverDrawn.push_back({number, "", {"a NUL byte at the start: the line is skipped"}});
            }
            return;
        }
        if (line.size() > NameLimit) {
            line = line.substr(0, NameLimit);
            reasons.push_back("over " + std::to_string(NameLimit) + " characters: the library keeps the first " +
                              std::to_string(NameLimit));
        }
        AddFaults(line, reasons);
        if (IsTwoWordName(line)) {
            ++check_.drawable;
            if (different_.insert(std::string(line)).second) {
                ++check_.initials[line.front() - 'A'][line[line.find(' ') + 1] - 'A'];
            }
            if (!reasons.empty()) check_.drawnOddly.push_back({number, std::string(line), std::move(reasons)});
        } else {
            reasons.push_back(RuleBroken(line));
            check_.neverDrawn.push_back({number, std::string(line), std::move(reasons)});
        }
    }

    void Finish() { check_.different = different_.size(); }

private:
    ColorListCheck& check_;
    std::unordered_set<std::string> different_;
};

void WarnAboutEncoding(std::string_view content, ColorListCheck& check) {
    if (content.substr(0, 2) == "\xFF\xFE" || content.substr(0, 2) == "\xFE\xFF") {
        check.warnings.push_back(
            "the file starts with a UTF-16 byte-order mark (" + HexByte(static_cast<unsigned char>(content[0])) + " " +
            HexByte(static_cast<unsigned char>(content[1])) + "): the library reads bytes, so save the list as UTF-8");
        return;
    }
    const auto nuls = static_cast<std::size_t>(std::count(content.begin(), content.end(), '\0'));
    if (content.size() >= 4 && nuls * 4 >= content.size()) {
        check.warnings.push_back(std::to_string(nuls) + " of its " + std::to_string(content.size()) +
                                 " bytes are NUL: it looks like UTF-16, and the library reads bytes, so save "
                                 "the list as UTF-8");
    }
}

void WarnAboutLineEnds(std::string_view content, ColorListCheck& check) {
    if (content.find('\n') != std::string_view::npos) return;
    const std::size_t cr = content.find('\r');
    if (cr == std::string_view::npos || cr + 1 == content.size()) return;
    check.warnings.push_back("the lines end in CR only: the library splits lines at LF alone and reads the "
                             "whole file as one line, so save it with LF or CR LF line ends");
}

} // namespace

ColorListCheck CheckColorList(std::string_view content) {
    ColorListCheck check;
    WarnAboutEncoding(content, check);
    WarnAboutLineEnds(content, check);
    if (content.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        content.remove_prefix(ByteOrderMark.size());
        check.notes.push_back("a byte-order mark (EF BB BF) at the start: skipped");
    }
    LineChecker lines(check);
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        lines.Line(content.substr(0, end));
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 1);
    }
    lines.Finish();
    return check;
}

std::size_t LargestStructure(const ColorListCheck& check) { return std::min(check.different, StructureLimit); }

} // namespace brindle::viewer
