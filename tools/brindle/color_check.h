// A check of a colour list for the people who write their own: which lines
// the library can draw identifiers from, and why the others are never drawn.
// It reads the list with the library's own splitter and rules
// (brindle/color_list.hpp): lines split at LF, a CR right before the LF
// removed, a UTF-8 byte-order mark at the very start of the file skipped, a
// name ending at its first NUL, empty names skipped, a longer line giving
// its first 1023 characters. A name is drawable when it holds exactly one
// space, not last, and both words start with A to Z.
//
// The list is taken piece by piece and only counts are kept, with the first
// few lines of each fault, so that memory stays small for a list of any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindle/color_list.hpp"

namespace brindle::viewer {

// Lines shown for each fault; the others are counted.
inline constexpr std::size_t ExamplesPerFault = 10;
// Different names are counted no further than this.
inline constexpr std::size_t DifferentLimit = 500000;
// Different names by initials are counted no further than this.
inline constexpr std::size_t CellLimit = 10;

// Why a line is never drawn, or what is odd about a line that is drawn.
enum class Fault {
    ByteOrderMark,
    LeadingSpace,
    TrailingSpace,
    DoubledSpace,
    Tab,
    ControlCharacter,
    Utf8NoBreakSpace,
    Latin1NoBreakSpace,
    NulEndsName,
    NulAtStart,
    Overlong,
    NotTwoWords,
    FirstWordNotCapital,
    SecondWordNotCapital,
};
inline constexpr std::size_t FaultCount = 14;

// The fault in a few words, without the details of one line.
const char* FaultName(Fault fault);

struct Finding {
    Fault fault;
    std::string text; // with the line's details
};

struct CheckedLine {
    std::size_t number = 0; // counting from 1
    std::string name;       // what the library keeps of the line
    std::vector<Finding> findings;
};

// Lines of one kind: how many there are of each fault, and the first lines
// of each fault.
struct LineGroup {
    std::size_t count = 0;
    std::array<std::size_t, FaultCount> byFault{};
    std::array<std::size_t, FaultCount> shownByFault{};
    std::vector<CheckedLine> shown;

    void Add(CheckedLine line);
};

struct ColorListCheck {
    std::size_t lines = 0;
    std::size_t emptyLines = 0;
    std::size_t drawable = 0;   // drawable names, a name listed twice counted twice
    std::size_t different = 0;  // different drawable names, at most DifferentLimit
    bool moreDifferent = false; // there are more than DifferentLimit
    // Different drawable names by first and second initial ('A' + k), at
    // most CellLimit.
    std::array<std::array<std::size_t, 26>, 26> initials{};
    LineGroup neverDrawn;
    LineGroup drawnOddly;              // drawable, but not quite as the line reads
    std::vector<std::string> notes;    // about the whole file
    std::vector<std::string> warnings; // about the whole file
};

class ColorListChecker {
public:
    ColorListChecker();
    ~ColorListChecker();
    ColorListChecker(const ColorListChecker&) = delete;
    ColorListChecker& operator=(const ColorListChecker&) = delete;

    // The next piece of the file.
    void Feed(std::string_view piece);

    // The check, once the whole file has been fed.
    ColorListCheck Finish();

private:
    class Names;

    // The first bytes of the file, enough to tell a UTF-16 byte-order mark.
    static constexpr std::size_t HeadSize = 2;

    void Scan(std::string_view piece);
    void CheckLine(const ColorLine& line);

    ColorListCheck check_;
    ColorLineSplitter lines_;
    // The file as a whole.
    std::string head_;
    std::uint64_t size_ = 0;
    std::uint64_t nuls_ = 0;
    bool lineFeed_ = false;
    std::optional<std::uint64_t> firstCarriageReturn_;
    std::unique_ptr<Names> names_;
};

} // namespace brindle::viewer
