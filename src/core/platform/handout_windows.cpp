// Handed-out parts from the C runtime of the module that called the entry
// point, so that its own free, delete and delete[] release them; every part
// is one block of exactly its size, whichever form a client releases it with.
#include <new>

#include "core/handout.h"
#include "core/platform/caller_runtime_windows.h"

namespace brindle::lib {
namespace {

void* Allocate(std::size_t size) {
    void* block = CallerAllocator().allocate(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    if (block != nullptr) CallerAllocator().release(block);
}

} // namespace

void* AllocateHandoutBlock(std::size_t size) { return Allocate(size); }
void* AllocateHandoutArray(std::size_t size) { return Allocate(size); }
void ReleaseHandoutBlock(void* block) noexcept { Release(block); }
void ReleaseHandoutArray(void* block) noexcept { Release(block); }

} // namespace brindle::lib
