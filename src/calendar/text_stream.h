// The one in-memory stream through which calendar values become text.
// Between two uses it is empty; its fill character stays '0' once a value
// has been written.
#pragma once

#include <sstream>

namespace brindle::lib {

extern std::stringstream TextStream;

// An empty stream with the classic number formatting (plain decimal digits,
// no grouping), whatever global locale the client set before loading us.
std::stringstream NewTextStream();

// Empties TextStream and clears its error state, ready for the next value.
void ResetTextStream() noexcept;

} // namespace brindle::lib
