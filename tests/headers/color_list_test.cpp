// The splitter the library reads its colour list with, and brindle colors
// checks one with: the lines it hands over, whatever pieces the list comes in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "brindle/color_list.hpp"

namespace brindle::testing {
namespace {

// Each line as text: its kept start, length, first NUL, CR end and name;
// then whether a byte-order mark was skipped.
std::vector<std::string> Split(const std::vector<std::string_view>& pieces) {
    std::vector<std::string> lines;
    const auto take = [&lines](const ColorLine& line) {
        lines.push_back(std::string(line.start) + " | " + std::to_string(line.length) + " " +
                        std::to_string(line.firstNul) + (line.carriageReturnEnd ? " CR | " : " | ") +
                        std::string(line.Name()));
    };
    ColorLineSplitter splitter;
    for (const std::string_view piece : pieces) splitter.Feed(piece, take);
    splitter.Finish(take);
    lines.push_back(splitter.SkippedByteOrderMark() ? "mark skipped" : "no mark");
    return lines;
}

std::string Line(const std::string& start, std::size_t length, std::size_t firstNul, bool cr, const std::string& name) {
    return start + " | " + std::to_string(length) + " " + std::to_string(firstNul) + (cr ? " CR | " : " | ") + name;
}

const std::string Mark = "\xEF\xBB\xBF";
const std::string Long = std::string(1500, 'x') + std::string(1, '\0') + "tail\r";

TEST(ColorLineSplitter, HandsOverEachLineWithWhatTheLibraryTakesFromIt) {
    const std::string list = Mark + "Alice Blue\r\n\nRed\rBlue\r\r\n" + Long + "\n" + std::string("a\0b", 3) + "\nSky";
    const std::string kept(ColorNameLimit, 'x');
    EXPECT_EQ(Split({list}), (std::vector<std::string>{
                                 Line("Alice Blue\r", 11, 11, true, "Alice Blue"),
                                 Line("", 0, 0, false, ""),
                                 Line("Red\rBlue\r\r", 10, 10, true, "Red\rBlue\r"),
                                 Line(kept, 1506, 1500, true, kept),
                                 Line(std::string("a\0b", 3), 3, 1, false, "a"),
                                 Line("Sky", 3, 3, false, "Sky"),
                                 "mark skipped",
                             }));
    EXPECT_EQ(Split({"\xEF\xBB"}), (std::vector<std::string>{Line("\xEF\xBB", 2, 2, false, "\xEF\xBB"), "no mark"}));
    EXPECT_EQ(Split({Mark + Mark}), (std::vector<std::string>{Line(Mark, 3, 3, false, Mark), "mark skipped"}));
    EXPECT_EQ(Split({""}), (std::vector<std::string>{"no mark"}));
}

// Cut once anywhere in a list with a long line, and twice anywhere in a
// short one; fed a byte at a time too.
TEST(ColorLineSplitter, GivesTheSameLinesHoweverTheListIsCut) {
    const std::string longList = "Red\n" + Long + "\nSky Blue\r\n";
    const std::vector<std::string> whole = Split({longList});
    for (std::size_t cut = 0; cut <= longList.size(); ++cut) {
        const std::string_view list = longList;
        ASSERT_EQ(Split({list.substr(0, cut), list.substr(cut)}), whole) << "cut at " << cut;
    }

    const std::string shortList = Mark + "A B\r\n\r\n" + std::string("C\0D\r", 4) + "\nE F";
    const std::vector<std::string> expected = Split({shortList});
    const std::string_view list = shortList;
    for (std::size_t first = 0; first <= list.size(); ++first) {
        for (std::size_t second = first; second <= list.size(); ++second) {
            ASSERT_EQ(Split({list.substr(0, first), list.substr(first, second - first), list.substr(second)}), expected)
                << "cuts at " << first << " and " << second;
        }
    }
    std::vector<std::string_view> bytes;
    for (std::size_t at = 0; at < list.size(); ++at) bytes.push_back(list.substr(at, 1));
    EXPECT_EQ(Split(bytes), expected);
}

} // namespace
} // namespace brindle::testing
