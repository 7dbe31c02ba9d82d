// Which module called an entry point. The platform hands out the blocks of
// that call where the caller can release them; see core/handout.h.
#pragma once

namespace brindle::lib {

// Called first in each entry point with the return address taken there
// (never in a helper, whose return address would be the library's own).
// Whatever it selects holds until the next entry point is called; it never
// fails, and on platforms with one allocator it does nothing.
void SelectCallerRuntime(const void* returnAddress) noexcept;

} // namespace brindle::lib
