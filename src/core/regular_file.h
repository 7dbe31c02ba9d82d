// Opening the colour list. Only a regular file is read, and only as far as it
// reached when it was opened: a device, a FIFO or a file that keeps growing
// could otherwise block the first call or keep it reading for ever.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace brindle::lib {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

struct RegularFile {
    OwnedFile stream;       // opened for reading in binary mode
    std::uint64_t size = 0; // its size when it was opened
};

// The file at path (symbolic links followed) when it is a regular file that
// can be opened for reading; none when it is missing, cannot be opened, or is
// anything else: a directory, a device, a FIFO, a socket. Never waits for a
// FIFO's writer, and judges what it opened, not only what the name showed.
std::optional<RegularFile> OpenRegularFile(const char* path);

} // namespace brindle::lib
