// Linked into a test binary, this replaces the global allocation functions
// to count live blocks and to tell the size and form of any live block.
#pragma once

#include <cstddef>

namespace brindle::testing {

enum class AllocationForm { None, Single, Array };

// Blocks allocated and not yet released, of either form.
std::size_t LiveAllocations();

// Blocks allocated so far, released or not.
std::size_t AllocationsMade();

// Blocks released with the other form than they were allocated with.
std::size_t MismatchedReleases();

// The form and requested size of a live block; None for a pointer that is
// not the start of one.
AllocationForm FormOf(const void* block);
std::size_t SizeOf(const void* block);

} // namespace brindle::testing
