/*
 * Checks a colour list fed in pieces of any size, and sorts its lines into drawable names, names
 * drawn with oddities and names that cannot be drawn. Each piece is first scanned for facts about
 * the whole file, then split into lines, and each line goes to CheckLine. Drawable names are
 * counted as different ones through 64-bit fingerprints rather than stored text, which bounds the
 * memory used. Finish must come last: it takes the final line, derives the warnings from the
 * whole-file facts and moves the result out.
 */
#include "color_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "brindle/item_texts.hpp"
#include "core/platform_cast.h"

#include "escape.h"

namespace brindle::viewer {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// Indexed by the numeric value of Fault, so the order must follow that enum. An entry left out
// would leave a null pointer at the end of the array.
constexpr const char* FaultNames[FaultCount] = {
    "a byte-order mark at the start of the line",
    "a leading space",
    "a trailing space",
    "a doubled space",
    "a tab",
    "a control character",
    "a no-break space (UTF-8)",
    "a no-break space (Latin-1)",
    "a NUL byte inside",
    "a NUL byte at the start",
    "over 1023 characters",
    "not two words split by one space",
    "the first word does not start with a capital A to Z",
    "the second word does not start with a capital A to Z",
};

// The oddities of a name that explain, or go with, why it is not drawn.
void AddFaults(std::string_view name, std::vector<Finding>& findings) {
    // Needs a non-empty name, because front and back are read below; CheckLine returns before this
    // for an empty one.
    if (name.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        findings.push_back({Fault::ByteOrderMark, "a byte-order mark (EF BB BF) at the start of the line"});
    }
    if (name.front() == ' ') findings.push_back({Fault::LeadingSpace, "a leading space"});
    if (name.back() == ' ') findings.push_back({Fault::TrailingSpace, "a trailing space"});
    if (name.find("  ") != std::string_view::npos) findings.push_back({Fault::DoubledSpace, "a doubled space"});
    if (name.find('\t') != std::string_view::npos) findings.push_back({Fault::Tab, "a tab"});
    // Tab is left out because it has a finding of its own. Only the first control character is
    // named, however many there are.
    const auto control = std::find_if(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
    if (control != name.end()) {
        findings.push_back(
            {Fault::ControlCharacter, "a control character (" + HexByte(static_cast<unsigned char>(*control)) + ")"});
    }
    bool utf8Space = false, latin1Space = false;
    // Steps by whole UTF-8 sequences, so that an A0 byte inside a longer character is not taken
    // for a Latin-1 space: C3 A0 is one sequence of length 2 and is skipped whole. A length of 0
    // still advances by one byte, which keeps the loop moving.
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = Utf8SequenceLength(name, at);
        if (length == 2 && name.substr(at, 2) == "\xC2\xA0") utf8Space = true;
        if (length == 0 && static_cast<unsigned char>(name[at]) == 0xA0) latin1Space = true;
        at += std::max<std::size_t>(length, 1);
    }
    if (utf8Space) findings.push_back({Fault::Utf8NoBreakSpace, "a no-break space (UTF-8 C2 A0)"});
    if (latin1Space) findings.push_back({Fault::Latin1NoBreakSpace, "a no-break space (Latin-1 A0)"});
}

// Which part of the rule an undrawable name breaks.
Finding RuleBroken(std::string_view name) {
    // Must be called only for names that IsTwoWordName rejects, since the last case is reached by
    // elimination. "Brick  Red" has its first space at 5 and its last at 6, so it is not two
    // words; "brick Red" fails on the first word and "Brick red" on the second.
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos || space != name.rfind(' ') || space == 0 || space + 1 == name.size()) {
        return {Fault::NotTwoWords, FaultNames[static_cast<std::size_t>(Fault::NotTwoWords)]};
    }
    if (!IsCapitalLetter(name.front())) {
        return {Fault::FirstWordNotCapital, FaultNames[static_cast<std::size_t>(Fault::FirstWordNotCapital)]};
    }
    return {Fault::SecondWordNotCapital, FaultNames[static_cast<std::size_t>(Fault::SecondWordNotCapital)]};
}

// A set of 64-bit fingerprints that holds at most Limit of them.
class FingerprintSet {
public:
    enum class Added { New, Known, Full };

    Added Add(std::uint64_t fingerprint) {
        // Zero marks a free slot, so a fingerprint of zero is stored as 1.
        if (fingerprint == Empty) fingerprint = 1;
        // At the limit the table stops growing, but a fingerprint already held is still
        // recognised, so repeats of known names do not report Full.
        if (count_ >= DifferentLimit) return Contains(fingerprint) ? Added::Known : Added::Full;
        // Growing at half full leaves free slots, which is what ends the probe in Slot. It also
        // creates the first table, as 0 * 2 >= 0 holds while there are no slots.
        if (count_ * 2 >= slots_.size()) Grow();
        std::uint64_t& slot = Slot(fingerprint);
        if (slot == fingerprint) return Added::Known;
        slot = fingerprint;
        ++count_;
        return Added::New;
    }

    std::size_t size() const { return count_; }

private:
    static constexpr std::uint64_t Empty = 0;

    bool Contains(std::uint64_t fingerprint) { return Slot(fingerprint) == fingerprint; }

    // The slot holding fingerprint, or the empty one where it would go.
    std::uint64_t& Slot(std::uint64_t fingerprint) {
        // Masking works as a remainder only for a power of two, which Grow keeps: 1024 slots at
        // first, then doubled. The probe wraps from the last slot to the first.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = lib::PlatformCast<std::size_t>(fingerprint) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == Empty || slots_[at] == fingerprint) return slots_[at];
        }
    }

    void Grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(slots_.size() * 2, 1024), Empty);
        // After the swap old holds the previous slots and slots_ the larger, empty table. Every
        // fingerprint is placed anew because its position depends on the mask.
        std::swap(old, slots_);
        for (const std::uint64_t fingerprint : old) {
            if (fingerprint != Empty) Slot(fingerprint) = fingerprint;
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// A fingerprint of a name, mixed so that its low bits spread well.
std::uint64_t FingerprintOf(std::string_view name) {
    std::uint64_t value = std::hash<std::string_view>()(name);
    // Slot uses the low bits alone, so the shifts fold the high bits down into them, before and
    // after the multiplication.
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return value;
}

} // namespace

const char* FaultName(Fault fault) { return FaultNames[static_cast<std::size_t>(fault)]; }

// Counts every finding but keeps the line as an example only if at least one of its faults still
// lacks examples. That bounds the kept lines however long the list is.
void LineGroup::Add(CheckedLine line) {
    ++count;
    bool show = false;
    for (const Finding& finding : line.findings) {
        const auto k = static_cast<std::size_t>(finding.fault);
        ++byFault[k];
        show = show || shownByFault[k] < ExamplesPerFault;
    }
    if (!show) return;
    // Raised for all faults of the line, including those already at the limit, so a count here can
    // pass ExamplesPerFault.
    for (const Finding& finding : line.findings) ++shownByFault[static_cast<std::size_t>(finding.fault)];
    shown.push_back(std::move(line));
}

// The different drawable names: counted by their fingerprints overall, and
// up to CellLimit for each pair of initials.
class ColorListChecker::Names {
public:
    // The name must already have passed IsTwoWordName: the initials index the tables directly, and
    // "Brick Red" goes to row 1, column 17.
    void Add(std::string_view name, ColorListCheck& check) {
        const std::uint64_t fingerprint = FingerprintOf(name);
        const std::size_t first = static_cast<std::size_t>(name.front() - 'A');
        const std::size_t second = static_cast<std::size_t>(name[name.find(' ') + 1] - 'A');
        // This count is also the number of used entries in the matching cell, so each call must be
        // given the same check. At CellLimit it stops rising.
        std::size_t& count = check.initials[first][second];
        if (count < CellLimit) {
            auto& cell = cells_[first][second];
            if (std::find(cell.begin(), cell.begin() + static_cast<std::ptrdiff_t>(count), fingerprint) ==
                cell.begin() + static_cast<std::ptrdiff_t>(count)) {
                cell[count++] = fingerprint;
            }
        }
        // A name refused as Full is not in the set, so different stays at the limit and
        // moreDifferent tells that there are more.
        if (all_.Add(fingerprint) == FingerprintSet::Added::Full) check.moreDifferent = true;
        check.different = all_.size();
    }

private:
    FingerprintSet all_;
    std::array<std::array<std::array<std::uint64_t, CellLimit>, 26>, 26> cells_{};
};

// The constructor and destructor stand here because Names is complete only in this file, and
// creating or deleting it needs the full type.
ColorListChecker::ColorListChecker() : names_(std::make_unique<Names>()) {}
ColorListChecker::~ColorListChecker() = default;

void ColorListChecker::Feed(std::string_view piece) {
    Scan(piece);
    lines_.Feed(piece, [this](const ColorLine& line) { CheckLine(line); });
}

// What the warnings need of the whole file.
void ColorListChecker::Scan(std::string_view piece) {
    // Fills up across calls, so the start of the file is captured even when it arrives one byte at
    // a time.
    head_.append(piece.substr(0, std::min(piece.size(), HeadSize - head_.size())));
    nuls_ += static_cast<std::uint64_t>(std::count(piece.begin(), piece.end(), '\0'));
    lineFeed_ = lineFeed_ || piece.find('\n') != std::string_view::npos;
    if (!firstCarriageReturn_) {
        // size_ still counts only the earlier pieces here, which turns at into an offset in the
        // file: after a 4-byte piece, a CR at index 1 of the next is at 5. Hence size_ is updated
        // last.
        if (const std::size_t at = piece.find('\r'); at != std::string_view::npos) firstCarriageReturn_ = size_ + at;
    }
    size_ += piece.size();
}

void ColorListChecker::CheckLine(const ColorLine& line) {
    ++check_.lines;
    const std::size_t number = check_.lines;
    std::vector<Finding> findings;
    // The name stops at the first NUL, so the number of characters before it is the length of what
    // is left.
    if (line.firstNul < line.LengthBeforeCarriageReturn()) {
        findings.push_back(
            {Fault::NulEndsName, "a NUL byte after " + std::to_string(line.firstNul) + " characters ends the name"});
    }
    std::string name(line.Name());
    if (name.empty()) {
        // An empty name with a finding means that the NUL came first. The line then gets
        // NulAtStart in place of that finding and is not counted as empty.
        if (findings.empty()) {
            ++check_.emptyLines;
        } else {
            check_.neverDrawn.Add({number, "", {{Fault::NulAtStart, "a NUL byte at the start: the line is skipped"}}});
        }
        return;
    }
    if (line.NameLength() > ColorNameLimit) {
        findings.push_back({Fault::Overlong, "over " + std::to_string(ColorNameLimit) +
                                                 " characters: the library keeps the first " +
                                                 std::to_string(ColorNameLimit)});
    }
    AddFaults(name, findings);
    // Judged on the name after any cut, so a line with text behind a NUL can still be drawable; it
    // is then listed as drawn oddly. Drawable lines without findings are only counted.
    if (IsTwoWordName(name)) {
        ++check_.drawable;
        names_->Add(name, check_);
        if (!findings.empty()) check_.drawnOddly.Add({number, std::move(name), std::move(findings)});
    } else {
        findings.push_back(RuleBroken(name));
        check_.neverDrawn.Add({number, std::move(name), std::move(findings)});
    }
}

ColorListCheck ColorListChecker::Finish() {
    // Comes before anything is returned, as a last line without a line feed may still be waiting
    // in the splitter.
    lines_.Finish([this](const ColorLine& line) { CheckLine(line); });
    if (lines_.SkippedByteOrderMark()) check_.notes.push_back("a byte-order mark (EF BB BF) at the start: skipped");
    if (head_.substr(0, 2) == "\xFF\xFE" || head_.substr(0, 2) == "\xFE\xFF") {
        check_.warnings.push_back(
            "the file starts with a UTF-16 byte-order mark (" + HexByte(static_cast<unsigned char>(head_[0])) + " " +
            HexByte(static_cast<unsigned char>(head_[1])) + "): the library reads bytes, so save the list as UTF-8");
    } else if (size_ >= 4 && nuls_ * 4 >= size_) {
        // A quarter of the bytes is enough: ASCII text in UTF-16 has a NUL in every second byte,
        // so 10 of 20 gives 40 >= 20. Files under 4 bytes are not judged.
        check_.warnings.push_back(std::to_string(nuls_) + " of its " + std::to_string(size_) +
                                  " bytes are NUL: it looks like UTF-16, and the library reads bytes, so save "
                                  "the list as UTF-8");
    }
    // A first CR that is also the last byte separates no lines, so it gives no warning: in a
    // 10-byte file it is at offset 9, and 9 + 1 equals the size.
    if (!lineFeed_ && firstCarriageReturn_ && *firstCarriageReturn_ + 1 != size_) {
        check_.warnings.push_back("the lines end in CR only: the library splits lines at LF alone and reads the "
                                  "whole file as one line, so save it with LF or CR LF line ends");
    }
    // Moves the result out, so the checker is not to be fed or finished again.
    return std::move(check_);
}

} // namespace brindle::viewer
