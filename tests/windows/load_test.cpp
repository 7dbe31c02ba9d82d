// A client that loads brindle.dll at run time instead of through the import
// library: loading and unloading it without a call prints nothing, the six
// entry points are found by their plain names and called as cdecl functions,
// and what they returned outlives the library's unloading.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "capture.h"
#include "checks.h"
#include "fixture.h"
#include "scratch_dir.h"
#include "support/structure_text.h"

namespace brindle::client_test {
namespace {

using ItemCall = void*(__cdecl*)(int, const char*);
using StructCall = void*(__cdecl*)(int, int);

std::string LibraryPath() {
    char path[MAX_PATH];
    const std::string self(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return self.substr(0, self.find_last_of("\\/") + 1) + "brindle.dll";
}

template <class Function>
Function Entry(HMODULE library, const char* name) {
    // The usual cast from the generic procedure type to the entry's own type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

DWORD WINAPI DoNothing(LPVOID) { return 0; }

// Starts and ends a thread, so that the loaded library sees a thread attach
// and detach.
bool RunThread() {
    HANDLE thread = CreateThread(nullptr, 0, DoNothing, nullptr, 0, nullptr);
    if (thread == nullptr) return false;
    const bool ended = WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

void LoadAndUnloadWithoutCalls(const std::string& path, Checks& checks) {
    const Outcome loaded = Capture([&] { return static_cast<void*>(LoadLibraryA(path.c_str())); });
    if (!checks.That(loaded.result != nullptr, "cannot load " + path)) return;
    bool threadRan = false;
    const Outcome threaded = Capture([&]() -> void* {
        threadRan = RunThread();
        return nullptr;
    });
    checks.That(threadRan && threaded.output.empty(), "a thread did not start and end quietly");
    const Outcome unloaded =
        Capture([&] { return FreeLibrary(static_cast<HMODULE>(loaded.result)) ? loaded.result : nullptr; });
    checks.That(unloaded.result != nullptr, "cannot unload the library");
    checks.That(loaded.output.empty() && unloaded.output.empty(),
                "loading and unloading printed '" + loaded.output + unloaded.output + "'");
}

void CallThroughLoadedEntries(const std::string& path, Checks& checks) {
    HMODULE library = LoadLibraryA(path.c_str());
    if (!checks.That(library != nullptr, "cannot load " + path)) return;

    for (const char* decorated : {"_GetItem", "GetItem@8", "DllMain", "DllMain@12", "_DllMain@12"}) {
        checks.That(GetProcAddress(library, decorated) == nullptr, std::string("the library exports ") + decorated);
    }
    const auto getItem = Entry<ItemCall>(library, "GetItem");
    const StructCall getStructs[] = {Entry<StructCall>(library, "GetStruct1"), Entry<StructCall>(library, "GetStruct2"),
                                     Entry<StructCall>(library, "GetStruct3"), Entry<StructCall>(library, "GetStruct4"),
                                     Entry<StructCall>(library, "GetStruct5")};
    checks.That(getItem != nullptr, "GetItem is not exported");
    for (int kind = 1; kind <= 5; ++kind) {
        checks.That(getStructs[kind - 1] != nullptr, "GetStruct" + std::to_string(kind) + " is not exported");
    }
    if (getItem == nullptr) return;

    WriteColors(FixtureColors());
    void* item = getItem(10, "Loaded Late");
    std::vector<void*> roots;
    for (int kind = 1; kind <= 5; ++kind) roots.push_back(getStructs[kind - 1] ? getStructs[kind - 1](7, 12) : nullptr);
    checks.That(FreeLibrary(library) != 0, "cannot unload the library");

    // The library is gone; what it handed out belongs to this program.
    checks.That(CheckItem(10, item).ok && testing::IdOf(10, item) == "Loaded Late", "the item after unloading");
    brindle::ReleaseItem(10, item);
    for (int kind = 1; kind <= 5; ++kind) {
        const CheckReport structure = CheckStruct(kind, 7, roots[static_cast<std::size_t>(kind - 1)], 12);
        checks.That(structure.ok, "structure " + std::to_string(kind) + " after unloading");
        ReleaseStruct(kind, 7, roots[static_cast<std::size_t>(kind - 1)]);
    }
}

} // namespace
} // namespace brindle::client_test

int main() {
    using namespace brindle::client_test;
    Checks checks;
    ScratchDir dir("load");
    const std::string path = LibraryPath();
    LoadAndUnloadWithoutCalls(path, checks);
    CallThroughLoadedEntries(path, checks);
    return checks.Finish("load");
}
