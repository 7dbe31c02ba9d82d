// The C++ runtime's per-thread exception state lives in the thread's own
// storage, there from the thread's start: nothing to make ready.
#include "core/throw_ready.h"

namespace brindle::lib {

bool ReadyToThrow() noexcept { return true; }

} // namespace brindle::lib
