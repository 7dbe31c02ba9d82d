// The C runtime heap of the module that called the current entry point:
// blocks from its allocate are what that module's own free (or delete)
// releases.
#pragma once

#include <cstddef>

namespace brindle {

struct ClientAllocator {
    void*(__cdecl* allocate)(std::size_t size);
    void(__cdecl* release)(void* block);
};

// Selected by the latest SelectCallerRuntime.
const ClientAllocator& CallerAllocator() noexcept;

} // namespace brindle
