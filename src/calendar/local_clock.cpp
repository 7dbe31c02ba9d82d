/*
 * Converts with mktime, which may rewrite its argument, hence the by-value copy.
 */
#include "calendar/local_clock.h"

namespace brindle::lib {

std::int64_t SecondsFromLocal(std::tm local) { return static_cast<std::int64_t>(std::mktime(&local)); }

} // namespace brindle::lib
