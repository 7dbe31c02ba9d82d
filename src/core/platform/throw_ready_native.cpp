// The C++ runtime's per-thread exception state lives in the thread's own
// storage, there from the thread's start (the C library's thread-local
// storage on POSIX; on Windows the DLL's, when Clang built it): nothing to
// make ready.
#include "core/throw_ready.h"

namespace brindle::lib {

bool ReadyToThrow() noexcept { return true; }

} // namespace brindle::lib
