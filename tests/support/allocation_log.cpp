#include "support/allocation_log.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

namespace brindle::testing {
namespace {

struct Block {
    std::size_t size;
    AllocationForm form;
};

// The table's own storage comes from malloc, so that recording a block never
// allocates through the functions being recorded.
template <class T>
struct MallocAllocator {
    using value_type = T;
    MallocAllocator() = default;
    // unordered_map rebinds the allocator to its own internal types, which needs this conversion.
    template <class U>
    MallocAllocator(const MallocAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // Any instance can free what another allocated, as all of them go to malloc and free, so all
    // compare equal.
    template <class U>
    bool operator==(const MallocAllocator<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const MallocAllocator<U>&) const {
        return false;
    }
};

using Table = std::unordered_map<const void*, Block, std::hash<const void*>, std::equal_to<const void*>,
                                 MallocAllocator<std::pair<const void* const, Block>>>;

struct Log {
    std::mutex lock;
    Table blocks;
    std::size_t mismatches = 0;
    std::size_t made = 0;
};

Log& TheLog() {
    // Plain new here would call Allocate, which calls TheLog again while its static is still being
    // initialised.
    static Log* log = new (std::malloc(sizeof(Log))) Log(); // never destroyed: used until exit
    return *log;
}

void* Allocate(std::size_t size, AllocationForm form) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    log.blocks[block] = {size, form};
    ++log.made;
    return block;
}

void Release(void* block, AllocationForm form) noexcept {
    if (block == nullptr) return;
    {
        // The entry goes before the block is freed: after that, malloc may hand the address to
        // another thread, and a late erase would drop that thread's new entry. A block missing
        // from the table is still freed and counts as no mismatch.
        Log& log = TheLog();
        std::lock_guard<std::mutex> hold(log.lock);
        const auto found = log.blocks.find(block);
        if (found != log.blocks.end()) {
            if (found->second.form != form) ++log.mismatches;
            log.blocks.erase(found);
        }
    }
    std::free(block);
}

} // namespace

std::size_t LiveAllocations() {
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    return log.blocks.size();
}

std::size_t AllocationsMade() {
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    return log.made;
}

std::size_t MismatchedReleases() {
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    return log.mismatches;
}

AllocationForm FormOf(const void* block) {
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    const auto found = log.blocks.find(block);
    return found == log.blocks.end() ? AllocationForm::None : found->second.form;
}

// 0 stands both for an unknown pointer and for a live block of zero requested bytes; FormOf tells
// them apart.
std::size_t SizeOf(const void* block) {
    Log& log = TheLog();
    std::lock_guard<std::mutex> hold(log.lock);
    const auto found = log.blocks.find(block);
    return found == log.blocks.end() ? 0 : found->second.size;
}

} // namespace brindle::testing

using brindle::testing::AllocationForm;

void* operator new(std::size_t size) { return brindle::testing::Allocate(size, AllocationForm::Single); }
void* operator new[](std::size_t size) { return brindle::testing::Allocate(size, AllocationForm::Array); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // This form reports failure by a null pointer; an exception leaving a noexcept function would
    // end the program.
    try {
        return brindle::testing::Allocate(size, AllocationForm::Single);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return brindle::testing::Allocate(size, AllocationForm::Array);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept { brindle::testing::Release(block, AllocationForm::Single); }
void operator delete[](void* block) noexcept { brindle::testing::Release(block, AllocationForm::Array); }
void operator delete(void* block, std::size_t) noexcept { brindle::testing::Release(block, AllocationForm::Single); }
void operator delete[](void* block, std::size_t) noexcept { brindle::testing::Release(block, AllocationForm::Array); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
    brindle::testing::Release(block, AllocationForm::Single);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    brindle::testing::Release(block, AllocationForm::Array);
}
