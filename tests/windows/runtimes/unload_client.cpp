// Loads and unloads brindle.dll many times, as harnesses do to restart its
// identifier sequence: with no call in between, with calls of every entry
// point that succeed (everything released with this program's delete), with
// two calls that fail, and with both. No block may be left on any heap of
// the process. Both C runtimes are kept loaded, so that no heap goes away
// with blocks on it. What does stay behind, the kernel handles and
// thread-local storage indexes of the C++ runtime linked into the DLL, is
// counted and held to what the Windows page says of it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "heap_census.h"
#include "process_handles.h"

namespace {

using brindle::client_test::CountProcessHandles;
using brindle::client_test::FreeTlsIndexes;

constexpr int Cycles = 40;

using ItemCall = void*(BRINDLE_CALL*)(int, const char*);
using StructCall = void*(BRINDLE_CALL*)(int, int);

template <class Function>
Function Entry(HMODULE library, const char* name) {
    // The usual cast from the generic procedure type to the entry's own type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

struct Counts {
    unsigned long failures = 0;    // a load, unload or entry lookup that failed
    unsigned long nullResults = 0; // calls meant to succeed that returned null
};

enum class Calls { None, Succeeding, Failing, Both };

// What each load may leave at most, as the Windows page gives it. Built by
// Clang, the DLL keeps the C++ runtime's exception state and its guard of
// one-time constructions itself, and gives them back at unload: only the
// semaphore of the lock the unwinder's table of unwind sections is made
// with at load stays behind, on 32-bit x86. Built by GCC, it also leaves a
// semaphore for the one-time constructions of a call that succeeds, one
// for the exception state of the first call's thread, and the thread-local
// storage index of that exception state.
struct Leftovers {
    long handles;
    long tlsIndexes;
};

Leftovers MostLeftPerLoad(Calls calls) {
    const long unwindTables = sizeof(void*) == 4 ? 1 : 0;
#if defined(BRINDLE_TEST_DLL_KEEPS_RUNTIME_STATE)
    static_cast<void>(calls);
    return {unwindTables, 0};
#else
    switch (calls) {
    case Calls::None: return {unwindTables, 0};
    case Calls::Failing: return {unwindTables + 1, 1};
    default: return {unwindTables + 2, 1};
    }
#endif
}

// Every item type once and every structure kind once.
void CallSucceedingEntries(HMODULE library, Counts& counts) {
    const auto getItem = Entry<ItemCall>(library, "GetItem");
    const StructCall getStructs[] = {Entry<StructCall>(library, "GetStruct1"), Entry<StructCall>(library, "GetStruct2"),
                                     Entry<StructCall>(library, "GetStruct3"), Entry<StructCall>(library, "GetStruct4"),
                                     Entry<StructCall>(library, "GetStruct5")};
    if (getItem == nullptr) {
        ++counts.failures;
        return;
    }
    for (int type = brindle::FirstItemType; type <= brindle::LastItemType; ++type) {
        void* item = getItem(type, nullptr);
        if (item == nullptr) ++counts.nullResults;
        brindle::ReleaseItem(type, item);
    }
    for (int kind = 1; kind <= 5; ++kind) {
        const StructCall getStruct = getStructs[kind - 1];
        if (getStruct == nullptr) {
            ++counts.failures;
            continue;
        }
        const int type = 2 * kind - 1;
        void* root = getStruct(type, 20);
        if (root == nullptr) ++counts.nullResults;
        brindle::ReleaseStruct(kind, type, root);
    }
}

// Two calls that fail.
void CallFailingEntries(HMODULE library, Counts& counts) {
    const auto getItem = Entry<ItemCall>(library, "GetItem");
    const auto getStruct1 = Entry<StructCall>(library, "GetStruct1");
    if (getItem == nullptr || getStruct1 == nullptr || getItem(0, nullptr) != nullptr || getStruct1(1, 0) != nullptr) {
        ++counts.failures;
    }
}

void Cycle(Calls calls, Counts& counts) {
    const HMODULE library = LoadLibraryA("brindle.dll");
    if (library == nullptr) {
        ++counts.failures;
        return;
    }
    if (calls == Calls::Succeeding || calls == Calls::Both) CallSucceedingEntries(library, counts);
    if (calls == Calls::Failing || calls == Calls::Both) CallFailingEntries(library, counts);
    if (!FreeLibrary(library)) ++counts.failures;
}

// The failure lines of the cycles go to the null device.
class QuietOutput {
public:
    QuietOutput() : saved_(_dup(1)) {
        const int sink = _open("NUL", _O_WRONLY);
        std::fflush(stdout);
        if (sink >= 0) {
            _dup2(sink, 1);
            _close(sink);
        }
    }
    ~QuietOutput() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            _dup2(saved_, 1);
            _close(saved_);
        }
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int saved_;
};

struct Phase {
    const char* name;
    Calls calls;
    int cycles;
    HeapCensus before;
    HeapCensus after;
    Leftovers left;
    Counts counts;
};

Phase RunCycles(const char* name, Calls calls, int cycles) {
    Phase phase{name, calls, cycles, {}, {}, {}, {}};
    const QuietOutput quiet;
    const long handlesBefore = CountProcessHandles();
    const long tlsBefore = FreeTlsIndexes();
    phase.before = TakeHeapCensus();
    for (int cycle = 0; cycle < cycles; ++cycle) Cycle(calls, phase.counts);
    phase.after = TakeHeapCensus();
    const long handlesAfter = CountProcessHandles();
    phase.left.handles = handlesBefore < 0 || handlesAfter < 0 ? -1 : handlesAfter - handlesBefore;
    phase.left.tlsIndexes = tlsBefore - FreeTlsIndexes();
    return phase;
}

int Report(const Phase& phase) {
    const std::string name =
        std::string(BRINDLE_TEST_CLIENT_NAME ", ") + std::to_string(phase.cycles) + " cycles " + phase.name;
    const int blocks =
        ReportCensus(name.c_str(), phase.before, phase.after, phase.counts.failures, phase.counts.nullResults);
    const Leftovers most = MostLeftPerLoad(phase.calls);
    const bool held = phase.left.handles >= 0 && phase.left.handles <= most.handles * phase.cycles &&
                      phase.left.tlsIndexes <= most.tlsIndexes * phase.cycles;
    std::printf("%s: kernel handles left %ld, thread-local storage indexes taken %ld (at most %ld and %ld)%s\n",
                name.c_str(), phase.left.handles, phase.left.tlsIndexes, most.handles * phase.cycles,
                most.tlsIndexes * phase.cycles, held ? "" : ": MORE THAN THE WINDOWS PAGE SAYS");
    std::fflush(stdout);
    return blocks != 0 || !held ? 1 : 0;
}

} // namespace

// Without arguments: 40 cycles of each kind. With a number: that many
// cycles with calls, as a harness that reloads the DLL for a long time.
int main(int argc, char** argv) {
    if (LoadLibraryA("msvcrt.dll") == nullptr || LoadLibraryA("ucrtbase.dll") == nullptr) {
        WriteLine("cannot load the C runtimes");
        return 1;
    }
    // The first cycle leaves what stays for the process's life: this
    // program's stdout buffer, the runtimes' state.
    Counts warmUp;
    {
        const QuietOutput quiet;
        Cycle(Calls::Both, warmUp);
    }
    int status = warmUp.failures != 0 ? 1 : 0;
    if (argc > 1) {
        const int cycles = std::atoi(argv[1]);
        return status | Report(RunCycles("with calls", Calls::Both, cycles > 0 ? cycles : 1));
    }
    const Phase phases[] = {
        RunCycles("without calls", Calls::None, Cycles),
        RunCycles("with calls that succeed", Calls::Succeeding, Cycles),
        RunCycles("with calls that fail", Calls::Failing, Cycles),
        RunCycles("with calls", Calls::Both, Cycles),
    };
    for (const Phase& phase : phases) status |= Report(phase);
    return status;
}
