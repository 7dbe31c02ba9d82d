#include "core/regular_file.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace brindle::lib {

// Opening a name on Windows does not wait for a writer, so the opened file
// is judged alone.
std::optional<RegularFile> OpenRegularFile(const char* path) {
    OwnedFile stream(std::fopen(path, "rb"));
    if (!stream) return std::nullopt;
    struct _stat64 opened {};
    if (_fstat64(_fileno(stream.get()), &opened) != 0 || (opened.st_mode & _S_IFMT) != _S_IFREG) return std::nullopt;
    return RegularFile{std::move(stream), static_cast<std::uint64_t>(opened.st_size)};
}

} // namespace brindle::lib
