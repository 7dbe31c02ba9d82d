// Builds with no system call for random bytes that the seed source makes:
// it reads the standard library's default source there.
#include "calendar/random_sources.h"

namespace brindle::lib {

bool SystemHasRandom() noexcept { return false; }

std::size_t ReadSystemRandom(std::uint32_t* /*values*/, std::size_t /*count*/) noexcept { return 0; }

} // namespace brindle::lib
