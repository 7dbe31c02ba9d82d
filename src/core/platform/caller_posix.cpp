// One allocator for every caller: nothing to select.
#include "core/caller.h"

namespace brindle {

void SelectCallerRuntime(const void*) noexcept {}

} // namespace brindle
