#include "core/regular_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>

namespace brindle::lib {
namespace {

FileRefusal NotRegularFile(unsigned mode) {
    if ((mode & _S_IFMT) == _S_IFDIR) return {0, NotRegular::Directory};
    if ((mode & _S_IFMT) == _S_IFCHR) return {0, NotRegular::CharacterDevice};
    if ((mode & _S_IFMT) == _S_IFIFO) return {0, NotRegular::Fifo};
    return {0, NotRegular::Other};
}

} // namespace

// Opening a name on Windows does not wait for a writer, so the opened file
// is judged alone.
std::variant<RegularFile, FileRefusal> OpenRegularFile(const char* path) {
    OwnedFile stream(std::fopen(path, "rb"));
    if (!stream) return FileRefusal{errno, std::nullopt};
    struct _stat64 opened {};
    if (_fstat64(_fileno(stream.get()), &opened) != 0) return FileRefusal{errno, std::nullopt};
    if ((opened.st_mode & _S_IFMT) != _S_IFREG) return NotRegularFile(opened.st_mode);
    return RegularFile(std::move(stream), static_cast<std::uint64_t>(opened.st_size));
}

} // namespace brindle::lib
