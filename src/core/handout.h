// The one seam through which the library creates what it hands to clients
// (records, sub-records, nodes, texts and tables) and releases such parts it
// drops itself (a duplicate item, a failed build, an identifier copy). The
// platform decides where the blocks come from: where the client can release
// them with its own means. The builders never see which allocator that is.
// The library's long-lived state stays on its own allocator.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace brindle::lib {

// A block for one part (a client releases it with delete) and for an array
// (delete[]); each fails with std::bad_alloc. Released by the matching form.
void* AllocateHandoutBlock(std::size_t size);
void* AllocateHandoutArray(std::size_t size);
void ReleaseHandoutBlock(void* block) noexcept;
void ReleaseHandoutArray(void* block) noexcept;

// One part, initialised from args as T{args...}. Parts are plain C records,
// so nothing can fail after the block is there.
template <class T, class... Args>
T* NewPart(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "a handed-out part is a plain record");
    return new (AllocateHandoutBlock(sizeof(T))) T{std::forward<Args>(args)...};
}

// The release policy of brindle/release.hpp for parts the library still owns.
struct ReleaseHandout {
    template <class T>
    static void Single(T* part) noexcept {
        ReleaseHandoutBlock(const_cast<std::remove_cv_t<T>*>(part));
    }
    template <class T>
    static void Array(T* parts) noexcept {
        ReleaseHandoutArray(const_cast<std::remove_cv_t<T>*>(parts));
    }
};

// For std::unique_ptr<T[], HandoutArrayDeleter>.
struct HandoutArrayDeleter {
    template <class T>
    void operator()(T* parts) const noexcept {
        ReleaseHandout::Array(parts);
    }
};

} // namespace brindle::lib
