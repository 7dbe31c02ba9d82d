// A colour list opened and read the way the library reads "Colors.txt", by
// the library's own rule (core/regular_file.h): only a regular file, never
// waiting for a FIFO's writer, and only as far as its size when it was
// opened, in pieces, so that memory stays small whatever the size.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/regular_file.h"

namespace brindle::viewer {

struct ListOpenFailure {
    bool notRegular = false; // a directory, a device, a FIFO or a socket: refused
    std::string reason;      // what it is instead, or why it cannot be opened
    std::string what;        // what it is instead alone: "a directory" ...
};

class ListFile {
public:
    static std::variant<ListFile, ListOpenFailure> Open(const std::filesystem::path& file);

    // Hands the content to take piece by piece; why not, when a read fails.
    std::optional<std::string> Read(const std::function<void(std::string_view)>& take);

private:
    explicit ListFile(lib::RegularFile file) : file_(std::move(file)) {}

    lib::RegularFile file_;
};

} // namespace brindle::viewer
