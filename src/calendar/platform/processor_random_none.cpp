// Builds whose processor instruction for random numbers is not read.
#include "calendar/random_sources.h"

namespace brindle::lib {

bool ProcessorHasRandom() noexcept { return false; }

std::size_t ReadProcessorRandom(std::uint32_t* /*values*/, std::size_t /*count*/) noexcept { return 0; }

} // namespace brindle::lib
