// Opening a colour list, for the library and for brindle colors alike. Only
// a regular file is read, and only as far as it reached when it was opened:
// a device, a FIFO or a file that keeps growing could otherwise block the
// first call or keep it reading for ever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace brindle::lib {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// A regular file opened for reading in binary mode, read no further than its
// size when it was opened.
class RegularFile {
public:
    RegularFile(OwnedFile stream, std::uint64_t size) : stream_(std::move(stream)), left_(size) {}

    // Up to most bytes into into; 0 at the size it was opened with, at its
    // end (it shrank) or on a failure.
    std::size_t Read(char* into, std::size_t most);
    bool Failed() const { return std::ferror(stream_.get()) != 0; }

private:
    OwnedFile stream_;
    std::uint64_t left_;
};

// What a name that is no regular file leads to.
enum class NotRegular { Directory, CharacterDevice, BlockDevice, Fifo, Socket, Other };

// Why a file was not opened: it could not be looked at or opened (error,
// an errno value), or it is no regular file (kind).
struct FileRefusal {
    int error = 0;
    std::optional<NotRegular> kind;
};

// The file at path (symbolic links followed) when it is a regular file that
// can be opened for reading; else why not: missing, not openable, or
// anything else: a directory, a device, a FIFO, a socket. Never waits for a
// FIFO's writer, and judges what it opened, not only what the name showed.
std::variant<RegularFile, FileRefusal> OpenRegularFile(const char* path);

} // namespace brindle::lib
