// Which colour list the library reads. It always opens "Colors.txt" in the
// current directory on its first call, so a list from elsewhere is put there
// for it: a private temporary directory holding a link named Colors.txt is
// made current before that call.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brindle::viewer {

// The list to read: the one asked for, else ./Colors.txt, else the default
// list installed beside this program (share/brindle/Colors.txt of its
// prefix). None when there is none of them; a note says when the installed
// list is taken.
struct ColorSource {
    std::filesystem::path file;
    bool installedDefault = false;
};
std::optional<ColorSource> FindColorSource(const std::optional<std::string>& asked);

// The whole content of the file; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Makes a private directory with "Colors.txt" linking to file the current
// directory, and on destruction goes back and removes it. Throws
// std::filesystem::filesystem_error when it cannot.
class ColorsInCurrentDirectory {
public:
    explicit ColorsInCurrentDirectory(const std::filesystem::path& file);
    ~ColorsInCurrentDirectory();
    ColorsInCurrentDirectory(const ColorsInCurrentDirectory&) = delete;
    ColorsInCurrentDirectory& operator=(const ColorsInCurrentDirectory&) = delete;

private:
    void Remove() noexcept;

    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

} // namespace brindle::viewer
