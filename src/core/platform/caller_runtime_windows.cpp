// Finding the C runtime of the module an entry point was called from. The
// module holding the return address is read for the function it imports
// as free; the DLL that defines that function also defines the malloc whose
// blocks the module can free, and the stdout stream the module prints to.
// A module importing no free (a static C runtime, or none at all) gets the
// process heap, which the static runtime allocates from and HeapFree
// releases to, and no stream: its output goes to the process's standard
// output handle.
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

namespace brindle::lib {
namespace {

void* __cdecl ProcessHeapAllocate(std::size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }
void __cdecl ProcessHeapRelease(void* block) { HeapFree(GetProcessHeap(), 0, block); }

constexpr ClientAllocator ProcessHeap{ProcessHeapAllocate, ProcessHeapRelease};

// What a module's C runtime gives it; the process heap and no stream when
// it has none.
struct Runtime {
    ClientAllocator allocator = ProcessHeap;
    ClientOutput output;
};

// A FILE of msvcrt.dll and the other runtimes before the UCRT (msvcr*.dll),
// whose standard streams are the first three entries of the array they
// export as _iob. Only its size matters here.
struct OlderRuntimeFile {
    char* next;
    int left;
    char* buffer;
    int flags;
    int descriptor;
    int pushedBack;
    int bufferSize;
    char* temporaryName;
};
constexpr unsigned StdoutIndex = 1;

// How a module's runtime may free: the debug runtime's delete calls
// _free_dbg, and a debug client may import nothing else.
constexpr const char* FreeNames[] = {"free", "_free_dbg"};

struct KnownModule {
    HMODULE module = nullptr;
    ImageFingerprint fingerprint;
    // The import the choice rests on and the address the loader gave it.
    const void* const* freeSlot = nullptr;
    const void* freeAddress = nullptr;
    Runtime runtime;

    bool Matches(HMODULE other, const ImageFingerprint& otherFingerprint) const noexcept {
        return module == other && fingerprint == otherFingerprint && (freeSlot == nullptr || *freeSlot == freeAddress);
    }
};

constexpr std::size_t RememberedModules = 16;
KnownModule Known[RememberedModules];
std::size_t NextReplaced = 0;

Runtime Current;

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

// The runtime's stdout: the UCRT hands it out by number, the older runtimes
// export the array of their streams.
std::FILE* StdoutOf(HMODULE runtime) noexcept {
    using StreamByNumber = std::FILE*(__cdecl*)(unsigned number);
    if (const auto stream = Export<StreamByNumber>(runtime, "__acrt_iob_func")) return stream(StdoutIndex);
    const auto streams = reinterpret_cast<OlderRuntimeFile*>(reinterpret_cast<void*>(GetProcAddress(runtime, "_iob")));
    return streams == nullptr ? nullptr : reinterpret_cast<std::FILE*>(streams + StdoutIndex);
}

ClientOutput OutputOf(HMODULE runtime) noexcept {
    ClientOutput output;
    output.put = Export<decltype(output.put)>(runtime, "fputs");
    output.flush = Export<decltype(output.flush)>(runtime, "fflush");
    if (output.put == nullptr || output.flush == nullptr) return {};
    output.stream = StdoutOf(runtime);
    return output.stream != nullptr ? output : ClientOutput{};
}

// A runtime is a DLL that exports malloc and free; its output is optional.
bool RuntimeOf(HMODULE module, Runtime& runtime) noexcept {
    if (module == nullptr) return false;
    const ClientAllocator found{Export<decltype(ClientAllocator::allocate)>(module, "malloc"),
                                Export<decltype(ClientAllocator::release)>(module, "free")};
    if (found.allocate == nullptr || found.release == nullptr) return false;
    runtime.allocator = found;
    runtime.output = OutputOf(module);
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
        if (RuntimeOf(ModuleAt(known.freeAddress), known.runtime) ||
            RuntimeOf(GetModuleHandleA(free.dll), known.runtime)) {
            break;
        }
    }
    return known;
}

Runtime RuntimeFor(const void* returnAddress) noexcept {
    const HMODULE module = ModuleAt(returnAddress);
    ImageFingerprint fingerprint;
    if (module == nullptr || !ReadFingerprint(module, fingerprint)) return {};
    for (const KnownModule& known : Known) {
        if (known.Matches(module, fingerprint)) return known.runtime;
    }
    KnownModule& learned = Known[NextReplaced];
    NextReplaced = (NextReplaced + 1) % RememberedModules;
    learned = Learn(module, fingerprint);
    return learned.runtime;
}

} // namespace

void SelectCallerRuntime(const void* returnAddress) noexcept { Current = RuntimeFor(returnAddress); }

const ClientAllocator& CallerAllocator() noexcept { return Current.allocator; }

const ClientOutput& CallerOutput() noexcept { return Current.output; }

} // namespace brindle::lib
