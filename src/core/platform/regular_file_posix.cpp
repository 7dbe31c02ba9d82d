#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brindle::lib {

std::optional<RegularFile> OpenRegularFile(const char* path) {
    // A look by name first, so that a device is not even opened (opening one
    // may have effects of its own).
    struct stat named {};
    if (stat(path, &named) != 0 || !S_ISREG(named.st_mode)) return std::nullopt;
    // The name may lead elsewhere by the time it is opened: opened without
    // waiting (a FIFO would wait for a writer) and judged again by what was
    // opened. O_NONBLOCK changes nothing for the reads of a regular file.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    OwnedFile stream(fdopen(descriptor, "rb"));
    if (!stream) {
        close(descriptor);
        return std::nullopt;
    }
    return RegularFile{std::move(stream), static_cast<std::uint64_t>(opened.st_size)};
}

} // namespace brindle::lib
