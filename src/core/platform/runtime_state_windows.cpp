// The parts of the C++ runtime's own state that the DLL keeps itself, so
// that loading and unloading it takes nothing from the process for good.
//
// libstdc++ and libgcc, linked into the DLL, keep each thread's exception
// state in emulated thread-local storage and guard one-time constructions
// with a lock. The first takes a thread-local storage index of the process
// (and a block in every thread that threw), the second a semaphore, and
// neither is ever given back: a process that loads the DLL a thousand times
// runs out of indexes. The runtime reaches both through the functions of
// the C++ ABI defined here, which the linker takes in place of the
// runtime's own:
//   - the exception state is a thread_local of this DLL, in the image's own
//     thread-local storage, which the system sets up for every thread and
//     releases with the DLL;
//   - one-time constructions wait on a slim reader/writer lock and a
//     condition variable, which hold no kernel object.
// The exception state being there from a thread's start, a thread's first
// throw needs no memory of its own, not even when memory has run out.
#include <windows.h>

#include <cstdint>

namespace {

// The C++ ABI's per-thread exception state: the stack of caught
// exceptions and the count of uncaught ones.
struct ExceptionGlobals {
    void* caughtExceptions;
    unsigned int uncaughtExceptions;
};

thread_local ExceptionGlobals ThreadExceptions{};

// A guard's first byte tells that its object is built (and is read so by
// the compiled code without a call); its second, here, that a thread is
// building it.
using Guard = std::uint64_t;
constexpr int BuiltByte = 0;
constexpr int BuildingByte = 1;

SRWLOCK GuardLock = SRWLOCK_INIT;
CONDITION_VARIABLE GuardChanged = CONDITION_VARIABLE_INIT;

unsigned char* GuardBytes(Guard* guard) noexcept { return reinterpret_cast<unsigned char*>(guard); }

// Ends a build, finished or not, and wakes those waiting for it.
void EndBuild(Guard* guard, unsigned char built) noexcept {
    AcquireSRWLockExclusive(&GuardLock);
    GuardBytes(guard)[BuildingByte] = 0;
    __atomic_store_n(&GuardBytes(guard)[BuiltByte], built, __ATOMIC_RELEASE);
    ReleaseSRWLockExclusive(&GuardLock);
    WakeAllConditionVariable(&GuardChanged);
}

} // namespace

extern "C" {

ExceptionGlobals* __cxa_get_globals() noexcept;
ExceptionGlobals* __cxa_get_globals_fast() noexcept;
int __cxa_guard_acquire(Guard* guard) noexcept;
void __cxa_guard_release(Guard* guard) noexcept;
void __cxa_guard_abort(Guard* guard) noexcept;

ExceptionGlobals* __cxa_get_globals() noexcept { return &ThreadExceptions; }
ExceptionGlobals* __cxa_get_globals_fast() noexcept { return &ThreadExceptions; }

// 1: the caller builds the object; 0: it is built.
int __cxa_guard_acquire(Guard* guard) noexcept {
    unsigned char* bytes = GuardBytes(guard);
    if (__atomic_load_n(&bytes[BuiltByte], __ATOMIC_ACQUIRE) != 0) return 0;
    AcquireSRWLockExclusive(&GuardLock);
    while (bytes[BuiltByte] == 0 && bytes[BuildingByte] != 0) {
        SleepConditionVariableSRW(&GuardChanged, &GuardLock, INFINITE, 0);
    }
    const bool build = bytes[BuiltByte] == 0;
    if (build) bytes[BuildingByte] = 1;
    ReleaseSRWLockExclusive(&GuardLock);
    return build ? 1 : 0;
}

void __cxa_guard_release(Guard* guard) noexcept { EndBuild(guard, 1); }

void __cxa_guard_abort(Guard* guard) noexcept { EndBuild(guard, 0); }

} // extern "C"
