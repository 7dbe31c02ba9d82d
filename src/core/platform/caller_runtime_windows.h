// The C runtime of the module that called the current entry point: blocks
// from its allocate are what that module's own free (or delete) releases,
// and its standard output is the stream that module's printf writes to.
#pragma once

#include <cstddef>
#include <cstdio>

namespace brindle::lib {

struct ClientAllocator {
    void*(__cdecl* allocate)(std::size_t size);
    void(__cdecl* release)(void* block);
};

// The caller's stdout stream and that runtime's own functions to write to
// it. The stream is that runtime's, not this library's: it is only ever
// handed to those functions. A null stream: the caller has no C runtime.
struct ClientOutput {
    std::FILE* stream = nullptr;
    int(__cdecl* put)(const char* text, std::FILE* stream) = nullptr;
    int(__cdecl* flush)(std::FILE* stream) = nullptr;
};

// Selected by the latest SelectCallerRuntime.
const ClientAllocator& CallerAllocator() noexcept;
const ClientOutput& CallerOutput() noexcept;

} // namespace brindle::lib
