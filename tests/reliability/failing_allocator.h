// Replaces every form of the global operator new and delete with one that
// counts live blocks and, while armed, makes one chosen allocation fail.
#pragma once

#include <cstddef>

namespace brindle::testing {

// Blocks from any operator new not yet given back to operator delete.
std::ptrdiff_t LiveAllocations();

// From now on the n-th allocation (1 being the next one) fails: the throwing
// forms raise std::bad_alloc, the nothrow forms return null. Only that one
// allocation fails; the ones after it succeed again.
void FailAllocation(std::size_t n);

// Stops counting; true when the chosen allocation was reached and failed.
bool StopFailing();

} // namespace brindle::testing
