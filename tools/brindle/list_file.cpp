#include "list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace brindle::viewer {
namespace {

// What a file that is not a regular one is.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

ListOpenFailure NotRegular(mode_t mode) { return {true, KindOf(mode) + ", and the library reads only a regular file"}; }

ListOpenFailure Unopenable(int error) { return {false, std::strerror(error)}; }

} // namespace

std::variant<ListFile, ListOpenFailure> ListFile::Open(const std::filesystem::path& file) {
    // By name first, so that a device is not even opened; then what was
    // opened, without waiting, since the name may lead elsewhere by then.
    struct stat named {};
    if (stat(file.c_str(), &named) != 0) return Unopenable(errno);
    if (!S_ISREG(named.st_mode)) return NotRegular(named.st_mode);
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return Unopenable(errno);
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const ListOpenFailure failure = NotRegular(opened.st_mode);
        close(descriptor);
        return failure;
    }
    return ListFile(descriptor, static_cast<std::uint64_t>(opened.st_size));
}

ListFile::ListFile(ListFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

ListFile::~ListFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> ListFile::Read(const std::function<void(std::string_view)>& take) {
    std::vector<char> buffer(1 << 16);
    for (std::uint64_t left = size_; left > 0;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), left));
        const ssize_t got = read(descriptor_, buffer.data(), wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::string(std::strerror(errno));
        if (got == 0) break; // it shrank since it was opened
        take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        left -= static_cast<std::uint64_t>(got);
    }
    return std::nullopt;
}

} // namespace brindle::viewer
