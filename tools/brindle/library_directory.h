// A directory in which the library finds a given colour list as its
// "Colors.txt". A list of that name is found in its own directory. Any other
// is linked from a private temporary directory, which goes as soon as Remove
// is called (once the library has read the list), at destruction, and when
// the program ends on SIGHUP, SIGINT, SIGQUIT, SIGTERM or SIGPIPE, so that
// nothing is left behind.
#pragma once

#include <filesystem>

namespace brindle::viewer {

class LibraryDirectory {
public:
    // Throws std::system_error, saying what failed, when it cannot make the
    // temporary directory.
    explicit LibraryDirectory(const std::filesystem::path& list);
    ~LibraryDirectory();
    LibraryDirectory(const LibraryDirectory&) = delete;
    LibraryDirectory& operator=(const LibraryDirectory&) = delete;

    // Where the library is to run.
    const std::filesystem::path& path() const { return path_; }

    // Removes the temporary directory, if there is one; safe to call again.
    void Remove() noexcept;

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

// Where temporary directories go: TMPDIR when it names an existing
// directory by an absolute path, else /tmp.
std::filesystem::path TemporaryDirectoryRoot();

} // namespace brindle::viewer
