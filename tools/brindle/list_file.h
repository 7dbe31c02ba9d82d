// A colour list opened and read the way the library reads "Colors.txt": only
// a regular file, never waiting for a FIFO's writer, and only as far as its
// size when it was opened, in pieces, so that memory stays small whatever
// the size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brindle::viewer {

struct ListOpenFailure {
    bool notRegular = false; // a directory, a device, a FIFO or a socket: refused
    std::string reason;      // what it is instead, or why it cannot be opened
};

class ListFile {
public:
    static std::variant<ListFile, ListOpenFailure> Open(const std::filesystem::path& file);

    ListFile(ListFile&& other) noexcept;
    ListFile& operator=(ListFile&&) = delete;
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;
    ~ListFile();

    // Hands the content to take piece by piece; why not, when a read fails.
    std::optional<std::string> Read(const std::function<void(std::string_view)>& take);

private:
    ListFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_;
    std::uint64_t size_;
};

} // namespace brindle::viewer
