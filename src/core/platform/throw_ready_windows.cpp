// A throw rehearsed in each thread before its first call does any work.
//
// The C++ runtime linked into this DLL keeps its per-thread exception state
// in emulated thread-local storage, allocated at the thread's first throw,
// and on x64 the unwinder too needs what it sets up on its first use in a
// thread. Were that first throw the one for memory running out, there would
// be nothing to allocate it from and the process would end. So a thread's
// first call throws and catches once, while there is memory, and remembers
// that in a thread-local slot of the system's own, which takes no memory.
// The first throw after the DLL is loaded also takes a thread-local storage
// index of the process for good, and ends the process when there is none.
// When the rehearsal cannot be afforded, the call fails as out of memory
// without a throw, and the thread's next call tries again.
#include <windows.h>

#include <cstdlib>

#include "core/throw_ready.h"

namespace brindle::lib {
namespace {

// Far more than the rehearsal allocates: the runtime's per-thread state and
// the table of the thread's emulated variables (some hundred bytes) and
// the exception itself (about a hundred).
constexpr std::size_t RehearsalRoom = 4096;

struct Rehearsal {};

// The slot is the system's, taken at load and given back at unload; it is
// non-null in a thread once the throw has been rehearsed there.
class RehearsedThreads {
public:
    RehearsedThreads() noexcept : slot_(TlsAlloc()) {}
    ~RehearsedThreads() {
        if (slot_ != TLS_OUT_OF_INDEXES) TlsFree(slot_);
    }
    RehearsedThreads(const RehearsedThreads&) = delete;
    RehearsedThreads& operator=(const RehearsedThreads&) = delete;

    // Without a slot (the process used them all up), every call rehearses.
    bool Contains() const noexcept { return slot_ != TLS_OUT_OF_INDEXES && TlsGetValue(slot_) != nullptr; }
    void Add() const noexcept {
        if (slot_ != TLS_OUT_OF_INDEXES) TlsSetValue(slot_, const_cast<DWORD*>(&slot_));
    }

private:
    DWORD slot_;
};

RehearsedThreads Rehearsed;

// Whether a throw was rehearsed since the DLL was loaded: from then on the
// runtime's thread-local storage has the index it needs.
bool RehearsedSinceLoad = false;

// Room for a rehearsal: its memory, from the same C runtime's heap it
// allocates from, and before the first one a free index.
bool RoomToRehearse() noexcept {
    void* room = std::malloc(RehearsalRoom);
    if (room == nullptr) return false;
    std::free(room);
    if (RehearsedSinceLoad) return true;
    const DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return false;
    TlsFree(index);
    return true;
}

// Kept out of line, so that the throw is really made and caught.
__attribute__((noinline)) void Rehearse() noexcept {
    try {
        throw Rehearsal{};
    } catch (const Rehearsal&) {
    }
}

} // namespace

bool ReadyToThrow() noexcept {
    if (Rehearsed.Contains()) return true;
    if (!RoomToRehearse()) return false;
    Rehearse();
    RehearsedSinceLoad = true;
    Rehearsed.Add();
    return true;
}

} // namespace brindle::lib
