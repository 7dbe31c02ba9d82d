#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brindle::lib {
namespace {

FileRefusal NotRegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return {0, NotRegular::Directory};
    if (S_ISCHR(mode)) return {0, NotRegular::CharacterDevice};
    if (S_ISBLK(mode)) return {0, NotRegular::BlockDevice};
    if (S_ISFIFO(mode)) return {0, NotRegular::Fifo};
    if (S_ISSOCK(mode)) return {0, NotRegular::Socket};
    return {0, NotRegular::Other};
}

} // namespace

std::variant<RegularFile, FileRefusal> OpenRegularFile(const char* path) {
    // A look by name first, so that a device is not even opened (opening one
    // may have effects of its own).
    struct stat named {};
    if (stat(path, &named) != 0) return FileRefusal{errno, std::nullopt};
    if (!S_ISREG(named.st_mode)) return NotRegularFile(named.st_mode);
    // The name may lead elsewhere by the time it is opened: opened without
    // waiting (a FIFO would wait for a writer) and judged again by what was
    // opened. O_NONBLOCK changes nothing for the reads of a regular file.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return FileRefusal{errno, std::nullopt};
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0) {
        const int error = errno;
        close(descriptor);
        return FileRefusal{error, std::nullopt};
    }
    if (!S_ISREG(opened.st_mode)) {
        close(descriptor);
        return NotRegularFile(opened.st_mode);
    }
    OwnedFile stream(fdopen(descriptor, "rb"));
    if (!stream) {
        const int error = errno;
        close(descriptor);
        return FileRefusal{error, std::nullopt};
    }
    return RegularFile(std::move(stream), static_cast<std::uint64_t>(opened.st_size));
}

} // namespace brindle::lib
