// Finding the C runtime of the module an entry point was called from. The
// module holding the return address is read for the function it imports
// as free; the DLL that defines that function also defines the malloc whose
// blocks the module can free, and the stdout stream the module prints to.
// A module that imports no free (a program that never releases) still has
// the runtime it imports anything else from, its stdio say: the first DLL
// of its imports that turns out to be a C runtime. A module importing from
// no C runtime at all (a static C runtime, or none) gets the process heap,
// which the static runtime allocates from and HeapFree releases to, and no
// stream: its output goes to the process's standard output handle.
//
// The choice is remembered per module and checked against the module's
// headers and the import it rests on, on every call, so a module unloaded and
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
    const void* const* slot = nullptr;
    const void* address = nullptr;
    Runtime runtime;

    bool Matches(HMODULE other, const ImageFingerprint& otherFingerprint) const noexcept {
        return module == other && fingerprint == otherFingerprint && (slot == nullptr || *slot == address);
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

// The runtime an import of the module comes from: the DLL holding the
// function itself sees through forwarders and API sets; the DLL named in
// the import serves when the slot has been redirected elsewhere.
bool RuntimeOfImport(const ImportedFunction& import, KnownModule& known) noexcept {
    if (import.slot == nullptr) return false;
    known.slot = import.slot;
    known.address = *import.slot;
    return RuntimeOf(ModuleAt(known.address), known.runtime) || RuntimeOf(GetModuleHandleA(import.dll), known.runtime);
}

KnownModule Learn(HMODULE module, const ImageFingerprint& fingerprint) noexcept {
    KnownModule known;
    known.module = module;
    known.fingerprint = fingerprint;
    for (const char* name : FreeNames) {
        if (RuntimeOfImport(FindImport(module, name), known)) return known;
    }
    const DWORD dlls = ImportedDllCount(module);
    for (DWORD index = 0; index < dlls; ++index) {
        if (RuntimeOfImport(FirstImportFrom(module, index), known)) return known;
    }
    // None: the process heap, resting on nothing but the module's headers.
    known.slot = nullptr;
    known.address = nullptr;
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
