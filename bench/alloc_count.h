// Counting the heap allocations of the whole process: the benchmark binary
// replaces the global operator new and delete.
#pragma once

#include <cstdint>

namespace brindle::bench {

struct AllocationCount {
    std::uint64_t allocated = 0; // blocks handed out so far
    std::uint64_t released = 0;  // blocks given back so far

    std::int64_t Live() const { return static_cast<std::int64_t>(allocated - released); }
};

AllocationCount CurrentAllocations();

// The bytes of the heap blocks handed out by operator new and not yet given
// back, as the allocator sizes them, and the most there have been since the
// last ResetPeakBytes.
std::uint64_t LiveBytes();
std::uint64_t PeakBytes();
void ResetPeakBytes();

} // namespace brindle::bench
