/*
 * Converts local wall-clock times with the C library.
 */
#include "calendar/local_clock.h"

namespace brindle::lib {

// mktime rewrites its argument, here only the by-value copy.
std::int64_t SecondsFromLocal(std::tm local) { return std::mktime(&local); }

} // namespace brindle::lib
