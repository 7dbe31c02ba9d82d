// brindle.dll in a process that holds the toolchain's shared libgcc DLL, as
// every MinGW-w64 C++ program linked without -static does:
//
//   brindle_libgcc_order before | after
//
// loads that DLL before brindle.dll or after it (a program linked to the
// toolchain's DLLs has it loaded before anything else, whichever it asks
// for). Either way, on a first load and on a load after an unload, each
// failing call prints its one line and returns null, a call that succeeds
// prints nothing, and the program's own throws still reach its own handlers.
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "capture.h"
#include "checks.h"
#include "fixture.h"
#include "scratch_dir.h"

namespace brindle::client_test {
namespace {

// The unwinder's DLL of this toolchain for the width: DWARF tables on x86,
// the system's on x64.
constexpr const char* SharedLibgcc = sizeof(void*) == 4 ? "libgcc_s_dw2-1.dll" : "libgcc_s_seh-1.dll";

using ItemCall = void*(__cdecl*)(int, const char*);
using StructCall = void*(__cdecl*)(int, int);

std::string BesideThisProgram(const char* name) {
    char path[MAX_PATH];
    const std::string self(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return self.substr(0, self.find_last_of("\\/") + 1) + name;
}

template <class Function>
Function Entry(HMODULE library, const char* name) {
    // The usual cast from the generic procedure type to the entry's own type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

bool LoadSharedLibgcc(Checks& checks) {
    return checks.That(LoadLibraryA(BesideThisProgram(SharedLibgcc).c_str()) != nullptr,
                       std::string("cannot load ") + SharedLibgcc);
}

void CallOnce(HMODULE library, const std::string& load, Checks& checks) {
    const auto getItem = Entry<ItemCall>(library, "GetItem");
    const auto getStruct2 = Entry<StructCall>(library, "GetStruct2");
    if (!checks.That(getItem != nullptr && getStruct2 != nullptr, "the entry points are not exported")) return;

    const struct {
        const char* call;
        std::function<void*()> make;
        const char* line;
    } failures[] = {
        {"GetItem(0, null)", [&] { return getItem(0, nullptr); }, "Illegal item type\n"},
        {"GetStruct2(3, 101)", [&] { return getStruct2(3, 101); },
         "Illegal nuber of items, must be in range 1...100\n"},
        {"GetItem(1, \"a b\")", [&] { return getItem(1, "a b"); }, "Illegal item ID\n"},
    };
    for (const auto& failure : failures) {
        const Outcome outcome = Capture(failure.make);
        checks.That(outcome.result == nullptr && outcome.output == failure.line,
                    load + ": " + failure.call + " printed '" + outcome.output + "'");
    }
    const Outcome made = Capture([&] { return getStruct2(9, 40); });
    checks.That(made.result != nullptr && made.output.empty(),
                load + ": GetStruct2(9, 40) printed '" + made.output + "'");
    ReleaseStruct2<Item9>(static_cast<TableNode*>(made.result));
}

} // namespace
} // namespace brindle::client_test

int main(int argc, char** argv) {
    using namespace brindle::client_test;
    Checks checks;
    const std::string order = argc == 2 ? argv[1] : "";
    if (!checks.That(order == "before" || order == "after", "usage: brindle_libgcc_order before | after")) {
        return checks.Finish("shared libgcc");
    }
    const ScratchDir scratch("libgcc-order");
    WriteColors(FixtureColors());

    if (order == "before" && !LoadSharedLibgcc(checks)) return checks.Finish("shared libgcc");
    for (const char* load : {"first load", "load after an unload"}) {
        const HMODULE library = LoadLibraryA(BesideThisProgram("brindle.dll").c_str());
        if (!checks.That(library != nullptr, "cannot load brindle.dll")) break;
        if (order == "after" && GetModuleHandleA(SharedLibgcc) == nullptr && !LoadSharedLibgcc(checks)) break;
        CallOnce(library, load, checks);
        checks.That(FreeLibrary(library) != 0, "cannot unload brindle.dll");
    }
    bool caught = false;
    try {
        throw std::runtime_error("the program's own");
    } catch (const std::runtime_error&) {
        caught = true;
    }
    checks.That(caught, "the program's own throw was not caught");
    return checks.Finish(std::string(BRINDLE_TEST_CLIENT_NAME ", shared libgcc loaded ") + order + " brindle.dll");
}
