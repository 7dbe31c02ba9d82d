/*
 * Reads files whole, replaces them by rename and busy-waits on the clock.
 */
#include "support/replaced_files.h"

#include <fstream>
#include <iterator>

namespace brindle::testing {

namespace fs = std::filesystem;

std::optional<std::string> ContentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void ReplaceFile(const fs::path& path, const std::string& content) {
    // Same directory, so the rename stays on one file system.
    const fs::path fresh = path.string() + ".new";
    // The temporary stream closes at the semicolon, flushing the content before the rename.
    std::ofstream(fresh, std::ios::binary) << content;
    fs::rename(fresh, path);
}

std::time_t StartOfNextSecond() {
    const std::time_t now = std::time(nullptr);
    std::time_t next = now;
    while (next == now) next = std::time(nullptr);
    return next;
}

} // namespace brindle::testing
