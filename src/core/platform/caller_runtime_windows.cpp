// Finding the C runtime of the module an entry point was called from. The
// module holding the return address is read for the function it imports
// as free; the DLL that defines that function also defines the malloc whose
// blocks the module can free. A module importing no free (a static C
// runtime, or none at all) gets the process heap, which the static runtime
// allocates from and HeapFree releases to.
//
// The choice is remembered per module and checked against the module's
// headers and its free import on every call, so a module unloaded and
// another one loaded at the same base is looked at afresh. Like the rest of
// the library, this is called from one thread at a time.
#include "core/platform/caller_runtime_windows.h"

#include <windows.h>

#include <cstddef>

#include "core/caller.h"
#include "core/platform/module_imports_windows.h"

namespace brindle {
namespace {

void* __cdecl ProcessHeapAllocate(std::size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }
void __cdecl ProcessHeapRelease(void* block) { HeapFree(GetProcessHeap(), 0, block); }

constexpr ClientAllocator ProcessHeap{ProcessHeapAllocate, ProcessHeapRelease};

// How a module's runtime may free: the debug runtime's delete calls
// _free_dbg, and a debug client may import nothing else.
constexpr const char* FreeNames[] = {"free", "_free_dbg"};

struct KnownModule {
    HMODULE module = nullptr;
    ImageFingerprint fingerprint;
    // The import the choice rests on and the address the loader gave it.
    const void* const* freeSlot = nullptr;
    const void* freeAddress = nullptr;
    ClientAllocator allocator = ProcessHeap;

    bool Matches(HMODULE other, const ImageFingerprint& otherFingerprint) const noexcept {
        return module == other && fingerprint == otherFingerprint && (freeSlot == nullptr || *freeSlot == freeAddress);
    }
};

constexpr std::size_t RememberedModules = 16;
KnownModule Known[RememberedModules];
std::size_t NextReplaced = 0;

ClientAllocator Current = ProcessHeap;

HMODULE ModuleAt(const void* address) noexcept {
    HMODULE module = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    return GetModuleHandleExW(flags, static_cast<LPCWSTR>(address), &module) ? module : nullptr;
}

template <class Function>
Function Export(HMODULE module, const char* name) noexcept {
    // The usual cast from the generic procedure type to the export's own.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool AllocatorOf(HMODULE runtime, ClientAllocator& allocator) noexcept {
    if (runtime == nullptr) return false;
    const ClientAllocator found{Export<decltype(allocator.allocate)>(runtime, "malloc"),
                                Export<decltype(allocator.release)>(runtime, "free")};
    if (found.allocate == nullptr || found.release == nullptr) return false;
    allocator = found;
    return true;
}

KnownModule Learn(HMODULE module, const ImageFingerprint& fingerprint) noexcept {
    KnownModule known;
    known.module = module;
    known.fingerprint = fingerprint;
    for (const char* name : FreeNames) {
        const ImportedFunction free = FindImport(module, name);
        if (free.slot == nullptr) continue;
        known.freeSlot = free.slot;
        known.freeAddress = *free.slot;
        // The DLL holding the function itself sees through forwarders and
        // API sets; the DLL named in the import serves when the slot has
        // been redirected elsewhere.
        if (AllocatorOf(ModuleAt(known.freeAddress), known.allocator) ||
            AllocatorOf(GetModuleHandleA(free.dll), known.allocator)) {
            break;
        }
    }
    return known;
}

ClientAllocator AllocatorFor(const void* returnAddress) noexcept {
    const HMODULE module = ModuleAt(returnAddress);
    ImageFingerprint fingerprint;
    if (module == nullptr || !ReadFingerprint(module, fingerprint)) return ProcessHeap;
    for (const KnownModule& known : Known) {
        if (known.Matches(module, fingerprint)) return known.allocator;
    }
    KnownModule& learned = Known[NextReplaced];
    NextReplaced = (NextReplaced + 1) % RememberedModules;
    learned = Learn(module, fingerprint);
    return learned.allocator;
}

} // namespace

void SelectCallerRuntime(const void* returnAddress) noexcept { Current = AllocatorFor(returnAddress); }

const ClientAllocator& CallerAllocator() noexcept { return Current; }

} // namespace brindle
