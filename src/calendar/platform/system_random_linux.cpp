// The system's call for random bytes on Linux: getrandom, from the same pool
// as /dev/urandom. It gives up to 256 bytes at once whatever happens, and
// more unless a signal comes in between; the rest is then asked for again.
#include <sys/random.h>

#include <cerrno>

#include "calendar/random_sources.h"

namespace brindle::lib {

bool SystemHasRandom() noexcept {
    std::uint32_t probe = 0;
    return getrandom(&probe, sizeof probe, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof probe) || errno != ENOSYS;
}

std::size_t ReadSystemRandom(std::uint32_t* values, std::size_t count) noexcept {
    auto* bytes = reinterpret_cast<unsigned char*>(values);
    const std::size_t wanted = count * sizeof(std::uint32_t);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t read = getrandom(bytes + got, wanted - got, 0);
        if (read < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    return got / sizeof(std::uint32_t);
}

} // namespace brindle::lib
