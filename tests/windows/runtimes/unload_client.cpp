// Loads and unloads brindle.dll many times, as harnesses do to restart its
// identifier sequence: once with no call in between, once with calls of
// every entry point (two of them failing) and everything released with this
// program's delete. No block may be left on any heap of the process. Both C
// runtimes are kept loaded, so that no heap goes away with blocks on it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "brindle.h"
#include "brindle/release.hpp"
#include "heap_census.h"

namespace {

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

// Every item type once and every structure kind once; then two calls that
// fail, so that the failure path runs in every cycle too.
void CallEveryEntry(HMODULE library, Counts& counts) {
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
    if (getItem(0, nullptr) != nullptr || getStructs[0](1, 0) != nullptr) ++counts.failures;
}

void Cycle(bool withCalls, Counts& counts) {
    const HMODULE library = LoadLibraryA("brindle.dll");
    if (library == nullptr) {
        ++counts.failures;
        return;
    }
    if (withCalls) CallEveryEntry(library, counts);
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
    HeapCensus before;
    HeapCensus after;
    Counts counts;
};

Phase RunCycles(bool withCalls) {
    Phase phase;
    const QuietOutput quiet;
    phase.before = TakeHeapCensus();
    for (int cycle = 0; cycle < Cycles; ++cycle) Cycle(withCalls, phase.counts);
    phase.after = TakeHeapCensus();
    return phase;
}

int Report(const char* name, const Phase& phase) {
    return ReportCensus(name, phase.before, phase.after, phase.counts.failures, phase.counts.nullResults);
}

} // namespace

int main() {
    if (LoadLibraryA("msvcrt.dll") == nullptr || LoadLibraryA("ucrtbase.dll") == nullptr) {
        WriteLine("cannot load the C runtimes");
        return 1;
    }
    // The first cycle leaves what stays for the process's life: this
    // program's stdout buffer, the runtimes' state.
    Counts warmUp;
    {
        const QuietOutput quiet;
        Cycle(true, warmUp);
    }
    const Phase withoutCalls = RunCycles(false);
    const Phase withCalls = RunCycles(true);
    // Named by the build: which C runtime this program was linked against.
    const int first = Report(BRINDLE_TEST_CLIENT_NAME ", 40 cycles without calls", withoutCalls);
    const int second = Report(BRINDLE_TEST_CLIENT_NAME ", 40 cycles with calls", withCalls);
    return first != 0 || second != 0 || warmUp.failures != 0 ? 1 : 0;
}
