/*
 * Replaces the global operator new and delete so that heap blocks are counted and sized on their
 * way through malloc and free. The operators at the end forward to Allocate and Release, which
 * update four process-wide atomics that the query functions read. Relaxed order is enough because
 * the counters are plain statistics and guard no other data.
 */
#include "alloc_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace brindle::bench {
namespace {

std::atomic<std::uint64_t> allocated{0};
std::atomic<std::uint64_t> released{0};
std::atomic<std::uint64_t> liveBytes{0};
std::atomic<std::uint64_t> peakBytes{0};

void RaisePeak(std::uint64_t live) {
    std::uint64_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop also ends once another thread has recorded a
    // value at least as high.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size) {
    for (;;) {
        // malloc(0) may return null, which operator new must not, so an empty request takes one
        // byte.
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            allocated.fetch_add(1, std::memory_order_relaxed);
            const std::uint64_t bytes = malloc_usable_size(block);
            RaisePeak(liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        // A handler that returns may have freed memory, so malloc is tried again.
        handler();
    }
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    released.fetch_add(1, std::memory_order_relaxed);
    // The size has to be read before free, and with the same measure Allocate added.
    liveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

AllocationCount CurrentAllocations() {
    return {allocated.load(std::memory_order_relaxed), released.load(std::memory_order_relaxed)};
}

std::uint64_t LiveBytes() { return liveBytes.load(std::memory_order_relaxed); }
std::uint64_t PeakBytes() { return peakBytes.load(std::memory_order_relaxed); }
void ResetPeakBytes() { peakBytes.store(LiveBytes(), std::memory_order_relaxed); }

} // namespace brindle::bench

// Every form the library, the standard library and the benchmarks use; the
// nothrow forms of the standard library call these.
void* operator new(std::size_t size) { return brindle::bench::Allocate(size); }
void* operator new[](std::size_t size) { return brindle::bench::Allocate(size); }
void operator delete(void* block) noexcept { brindle::bench::Release(block); }
void operator delete[](void* block) noexcept { brindle::bench::Release(block); }
void operator delete(void* block, std::size_t) noexcept { brindle::bench::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { brindle::bench::Release(block); }
