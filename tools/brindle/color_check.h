// A check of a colour list for the people who write their own: which lines
// the library can draw identifiers from, and why the others are never drawn.
// It reads the list by the library's own rules: lines split at LF, a CR
// right before the LF removed, a UTF-8 byte-order mark at the very start of
// the file skipped, a name ending at its first NUL, empty names skipped, a
// longer line giving its first 1023 characters. A name is drawable when it
// holds exactly one space, not last, and both words start with A to Z.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brindle::viewer {

// The most characters a name keeps; the rest of a longer line is dropped.
inline constexpr std::size_t NameLimit = 1023;
// The most items a structure holds.
inline constexpr std::size_t StructureLimit = 100;

struct CheckedLine {
    std::size_t number = 0;           // counting from 1
    std::string name;                 // what the library keeps of the line
    std::vector<std::string> reasons; // why it is never drawn, or what is odd about it
};

struct ColorListCheck {
    std::size_t lines = 0;
    std::size_t emptyLines = 0;
    std::size_t drawable = 0;  // drawable names, a name listed twice counted twice
    std::size_t different = 0; // different drawable names
    // Different drawable names by first and second initial ('A' + k).
    std::array<std::array<std::size_t, 26>, 26> initials{};
    std::vector<CheckedLine> neverDrawn;
    std::vector<CheckedLine> drawnOddly; // drawable, but not quite as the line reads
    std::vector<std::string> notes;      // about the whole file
    std::vector<std::string> warnings;   // about the whole file
};

ColorListCheck CheckColorList(std::string_view content);

// The largest COUNT a structure can be built with from this list (0: none).
std::size_t LargestStructure(const ColorListCheck& check);

} // namespace brindle::viewer
