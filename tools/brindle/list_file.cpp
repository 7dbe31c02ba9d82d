/*
 * Turns the outcome of opening a file through the library's own rule into either a readable
 * ListFile or a failure already worded for the user. The constructor is private, so content can be
 * read only from a file that Open accepted. Read passes the content on through one reused buffer.
 */
#include "list_file.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace brindle::viewer {
namespace {

// What a file that is not a regular one is.
std::string KindOf(lib::NotRegular kind) {
    switch (kind) {
    case lib::NotRegular::Directory: return "a directory";
    case lib::NotRegular::CharacterDevice: return "a character device";
    case lib::NotRegular::BlockDevice: return "a block device";
    case lib::NotRegular::Fifo: return "a FIFO";
    case lib::NotRegular::Socket: return "a socket";
    case lib::NotRegular::Other: break;
    }
    return "not a regular file";
}

ListOpenFailure Failure(const lib::FileRefusal& refusal) {
    if (refusal.kind) {
        const std::string what = KindOf(*refusal.kind);
        return {true, what + ", and the library reads only a regular file", what};
    }
    return {false, std::strerror(refusal.error), {}};
}

} // namespace

std::variant<ListFile, ListOpenFailure> ListFile::Open(const std::filesystem::path& file) {
    auto opened = lib::OpenRegularFile(file.c_str());
    if (auto* regular = std::get_if<lib::RegularFile>(&opened)) return ListFile(std::move(*regular));
    return Failure(std::get<lib::FileRefusal>(opened));
}

std::optional<std::string> ListFile::Read(const std::function<void(std::string_view)>& take) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        // Cleared before each read, so that a failure that sets no errno is reported as EIO below
        // and not with a stale reason.
        errno = 0;
        const std::size_t got = file_.Read(buffer.data(), buffer.size());
        if (got == 0) break;
        // The view points into buffer, which the next round overwrites, so take must copy what it
        // wants to keep.
        take(std::string_view(buffer.data(), got));
    }
    if (file_.Failed()) return std::string(std::strerror(errno != 0 ? errno : EIO));
    return std::nullopt;
}

} // namespace brindle::viewer
