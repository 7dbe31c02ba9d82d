// One allocator for every caller: nothing to select.
#include "core/caller.h"

namespace brindle::lib {

void SelectCallerRuntime(const void*) noexcept {}

} // namespace brindle::lib
