/*
 * Serves a file's bytes against a count fixed at opening.
 */
#include "core/regular_file.h"

#include <algorithm>

namespace brindle::lib {

std::size_t RegularFile::Read(char* into, std::size_t most) {
    // Compared in 64 bits; the result never exceeds most, so narrowing it loses nothing.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(most, left_));
    const std::size_t read = wanted == 0 ? 0 : std::fread(into, 1, wanted, stream_.get());
    left_ -= read;
    return read;
}

} // namespace brindle::lib
