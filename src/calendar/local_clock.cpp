#include "calendar/local_clock.h"

#include <random>

namespace brindle {

std::int64_t CurrentSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t SecondsFromLocal(std::tm local) { return static_cast<std::int64_t>(std::mktime(&local)); }

std::uint32_t ReadSeed() {
    // Opened once, on first use; a failed opening is retried by the next draw.
    static std::random_device source;
    return static_cast<std::uint32_t>(source());
}

} // namespace brindle
