// The platform's non-deterministic sources that the seed source reads many
// values at a time: the processor's random-number instruction and the
// system's call for random bytes, where they exist.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brindle::lib {

// Whether the processor has a random-number instruction this build reads.
bool ProcessorHasRandom() noexcept;

// Fills values[0, count) from the processor's instruction (two values a read
// where it gives 64 bits). Returns how many it filled: fewer than count only
// when the instruction kept failing.
std::size_t ReadProcessorRandom(std::uint32_t* values, std::size_t count) noexcept;

// Whether the system has a call for random bytes that this build makes.
bool SystemHasRandom() noexcept;

// Fills values[0, count) with one call for random bytes, or a few where the
// system gives fewer than asked for. Returns how many it filled: fewer than
// count only when a call failed (errno tells why).
std::size_t ReadSystemRandom(std::uint32_t* values, std::size_t count) noexcept;

} // namespace brindle::lib
