/*
 * Every replaced operator ends in Allocate or Release, so one set of atomics sees all blocks that
 * pass through them, whatever the thread. FailAllocation loads a countdown and arms it,
 * ChosenToFail steps it down on each allocation, and StopFailing disarms it and reports whether it
 * was reached.
 */
#include "failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace brindle::testing {
namespace {

// These atomics are constant-initialised, so they are ready even for allocations made while other
// files' globals are being constructed.
std::atomic<std::ptrdiff_t> live{0};
std::atomic<bool> armed{false};
std::atomic<std::size_t> untilFailure{0};
std::atomic<bool> fired{false};

// True when this allocation is the one chosen to fail.
bool ChosenToFail() {
    if (!armed.load()) return false;
    // fetch_sub returns the value before the subtraction: with n = 3 it gives 3, 2, then 1, and
    // the third allocation fails.
    if (untilFailure.fetch_sub(1) != 1) return false;
    // Disarming on the hit lets later allocations succeed and keeps the countdown from wrapping
    // below zero.
    armed = false;
    fired = true;
    return true;
}

// Returns null both for the chosen failure and for real exhaustion; neither adds to the live
// count.
void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    if (ChosenToFail()) return nullptr;
    // malloc(0) may return null, which would look like a failed allocation, while operator new has
    // to give a real pointer.
    if (size == 0) size = 1;
    void* block = nullptr;
    // Memory from malloc and from posix_memalign both goes back through free, so Release needs no
    // alignment.
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size);
    } else if (posix_memalign(&block, alignment, size) != 0) {
        block = nullptr;
    }
    if (block != nullptr) ++live;
    return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = Allocate(size, alignment);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    // Deleting null is legal and was never counted, so it must not lower the count.
    if (block == nullptr) return;
    --live;
    std::free(block);
}

constexpr std::size_t Plain = alignof(std::max_align_t);

} // namespace

std::ptrdiff_t LiveAllocations() { return live.load(); }

void FailAllocation(std::size_t n) {
    fired = false;
    untilFailure = n;
    // Armed last, once the flag and countdown are set; n = 0 leaves it disarmed.
    armed = n > 0;
}

bool StopFailing() {
    armed = false;
    // The exchange also clears the flag, so a second call returns false.
    return fired.exchange(false);
}

} // namespace brindle::testing

using brindle::testing::Allocate;
using brindle::testing::AllocateOrThrow;
using brindle::testing::Plain;
using brindle::testing::Release;

void* operator new(std::size_t size) { return AllocateOrThrow(size, Plain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, Plain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, Plain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, Plain); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
