#pragma once

namespace brindle::lib {

// First-use start-up: seeds CodeEngine from the clock and loads the colour
// pool. Sets Initialised only when both succeeded, so a failed start-up is
// tried again by the next call.
void Initialise();

} // namespace brindle::lib
