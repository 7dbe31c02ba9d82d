/*
 * Checks how ReadColorNames turns a file into names and which files it refuses. It hands each name
 * to a NameSink; here NameList gathers them, so that a test can compare the whole list. The tests
 * of content pass it to Read, which writes a temporary file, reads it back and removes it. The
 * last two tests make their own files in a ScratchDirectory: paths that must fail, a link that
 * must work, and a file that grows while it is read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/color_file.h"
#include "core/failure.h"

namespace brindle::lib {
namespace {

using Names = std::vector<std::string>;

struct NameList : NameSink {
    // Copies the characters, so the list does not depend on how long the reader keeps its buffer.
    void Add(std::string_view name) override { names.emplace_back(name); }
    Names names;
};

Names ReadNames(const char* path) {
    NameList list;
    ReadColorNames(path, list);
    return list.names;
}

// Reads content back through a temporary file.
Names Read(const std::string& content) {
    // The running test's name is part of the path, so this can be called only while a test runs.
    const auto path = std::filesystem::temp_directory_path() /
                      ("brindle-colors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    {
        // The inner block closes the file before it is read; binary mode keeps CR and LF as given.
        std::ofstream file(path, std::ios::binary);
        file << content;
    }
    Names names = ReadNames(path.string().c_str());
    std::filesystem::remove(path);
    return names;
}

TEST(ColorFile, ReadsOneNameALine) {
    EXPECT_EQ(Read("Alice Blue\n\nRed\nDark Sea Green\n"), (Names{"Alice Blue", "Red", "Dark Sea Green"}));
    EXPECT_EQ(Read("Alice Blue\r\nRed\r\n\r\nSea Green"), (Names{"Alice Blue", "Red", "Sea Green"}));
    EXPECT_EQ(Read("Red\nBlue"), (Names{"Red", "Blue"}));
    EXPECT_EQ(Read("Red\n"), (Names{"Red"}));
    EXPECT_EQ(Read(""), Names{});
    EXPECT_EQ(Read("\n\n\r\n"), Names{});
    // Spaces are kept, and a line of nothing but spaces is still a name.
    EXPECT_EQ(Read("   \n  Red  \n"), (Names{"   ", "  Red  "}));
    EXPECT_EQ(Read("Red\rBlue\r\r\n"), (Names{"Red\rBlue\r"})); // only the CR before LF goes
    EXPECT_EQ(Read("Red\nRed\n"), (Names{"Red", "Red"}));
}

TEST(ColorFile, ByteOrderMarkAtTheVeryStartIsSkippedAndNowhereElse) {
    const std::string mark = "\xEF\xBB\xBF";
    EXPECT_EQ(Read(mark + "Alice Blue\nRed\n"), (Names{"Alice Blue", "Red"}));
    EXPECT_EQ(Read(mark + "\r\nRed"), (Names{"Red"}));
    EXPECT_EQ(Read(mark), Names{});
    EXPECT_EQ(Read(mark + mark + "Red"), (Names{mark + "Red"}));
    EXPECT_EQ(Read("Red\n" + mark + "Sky Blue\n"), (Names{"Red", mark + "Sky Blue"}));
    EXPECT_EQ(Read(" " + mark + "Red"), (Names{" " + mark + "Red"}));
    // Two of the mark's three bytes are no mark and stay in the name.
    EXPECT_EQ(Read("\xEF\xBBRed\n"), (Names{"\xEF\xBBRed"}));
    EXPECT_EQ(Read("\xEF\xBB"), (Names{"\xEF\xBB"}));
    EXPECT_EQ(Read("\xBB\xBF\xEFRed"), (Names{"\xBB\xBF\xEFRed"}));
}

TEST(ColorFile, NameEndsAtItsFirstNul) {
    // The second line starts with a NUL and so counts as empty. The length 24 leaves out the
    // literal's last line feed, so "Sky Blue" ends with the file.
    EXPECT_EQ(Read(std::string("Alice\0Blue\n\0Red\nSky Blue\n", 24)), (Names{"Alice", "Sky Blue"}));
}

TEST(ColorFile, LongLineKeepsItsFirst1023CharactersAndReadingGoesOn) {
    const std::string limit(1023, 'x');
    EXPECT_EQ(Read(limit + "\nRed\n"), (Names{limit, "Red"}));
    EXPECT_EQ(Read(limit + "\r\nRed\n"), (Names{limit, "Red"}));
    EXPECT_EQ(Read(limit + "y\nRed\n"), (Names{limit, "Red"}));
    EXPECT_EQ(Read(limit + "yz\r\nRed"), (Names{limit, "Red"}));
    EXPECT_EQ(Read(limit + std::string(200000, 'y') + "\nRed\n"), (Names{limit, "Red"}));
    EXPECT_EQ(Read(limit + "y"), (Names{limit}));
}

TEST(ColorFile, LinesAcrossReadChunksStayWhole) {
    std::string content;
    Names expected;
    for (int k = 0; k < 20000; ++k) {
        expected.push_back("Name " + std::to_string(k));
        // LF and CRLF take turns, and the lines add up to 218,890 bytes.
        content += expected.back() + (k % 2 ? "\r\n" : "\n");
    }
    EXPECT_EQ(Read(content), expected);
}

// A directory of the test's own, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-color-file-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // buffer.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // Links are removed, not followed, so their targets stay. The error code keeps a failed
        // removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Only a regular file is read, also behind a link: anything else fails at
// once. A FIFO without a writer would block the call, and a device such as
// /dev/zero would never end.
TEST(ColorFile, OnlyARegularFileIsRead) {
    const ScratchDirectory scratch;
    const auto fifo = scratch / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", scratch / "zero");
    std::filesystem::create_symlink(fifo, scratch / "to-fifo");
    std::filesystem::create_symlink(scratch / "gone", scratch / "dangling");
    std::filesystem::create_directory(scratch / "directory");
    for (const auto& path : {scratch / "missing", scratch / "directory", std::filesystem::path("/dev/null"),
                             scratch / "zero", fifo, scratch / "to-fifo", scratch / "dangling"}) {
        try {
            ReadNames(path.c_str());
            ADD_FAILURE() << path << " was read";
        } catch (const Failure& failure) {
            // The message says "Colors.txt" whatever path was given.
            EXPECT_STREQ(failure.what(), "Unable to open file \"Colors.txt\"") << path;
        }
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(scratch / "regular", std::ios::binary) << "Alice Blue\n";
    std::filesystem::create_symlink(scratch / "regular", scratch / "to-regular");
    EXPECT_EQ(ReadNames((scratch / "to-regular").c_str()), Names{"Alice Blue"});
}

// Appends a line to the file it reads each time it takes a name: read on
// and on, the file would never end.
struct GrowingList : NameList {
    explicit GrowingList(const std::filesystem::path& file) : file(file) {}
    void Add(std::string_view name) override {
        NameList::Add(name);
        // Turns reading without end into a failed test: each name taken adds 70,012 bytes and at
        // least one more name.
        if (names.size() > 1000) throw std::runtime_error("read past the size the file had when it was opened");
        std::ofstream(file, std::ios::binary | std::ios::app) << std::string(70000, 'x') << "\nGrown Name\n";
    }
    std::filesystem::path file;
};

TEST(ColorFile, AFileThatGrowsIsReadAsFarAsItsSizeWhenOpened) {
    const ScratchDirectory scratch;
    const auto path = scratch / "growing";
    // 24 bytes with no line feed at the end, so the first x's appended directly follow "Sea
    // Green"; reading past byte 24 would give a longer third name.
    std::ofstream(path, std::ios::binary) << "Alice Blue\nRed\nSea Green";
    GrowingList list(path);
    ReadColorNames(path.c_str(), list);
    EXPECT_EQ(list.names, (Names{"Alice Blue", "Red", "Sea Green"}));
}

} // namespace
} // namespace brindle::lib
