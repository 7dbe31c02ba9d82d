// A process that has no thread-local storage index left when brindle.dll
// first throws, as a harness had after about a thousand loads with calls of
// a DLL whose C++ runtime kept one index a load. A DLL that keeps the
// runtime's exception state in its own thread-local storage needs no index:
// every call does what it does with indexes free. One whose runtime needs
// an index could not set up its thread-local storage and would end the
// process: each call must then fail with the one line std::bad_alloc
// instead. Once indexes are free again, a failing call prints its own line
// and a call succeeds.
#include <windows.h>

#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "capture.h"
#include "checks.h"
#include "fixture.h"
#include "scratch_dir.h"

namespace brindle::client_test {
namespace {

struct Expected {
    const char* call;
    void* (*make)();
    bool succeeds;
    const char* line;
};

void CallEach(const std::vector<Expected>& calls, const std::string& when, Checks& checks) {
    for (const Expected& expected : calls) {
        const Outcome outcome = Capture(expected.make);
        checks.That((outcome.result != nullptr) == expected.succeeds && outcome.output == expected.line,
                    when + ": " + expected.call + " printed '" + outcome.output + "'");
        ReleaseItem(static_cast<Item1*>(outcome.result));
    }
}

} // namespace
} // namespace brindle::client_test

int main() {
    using namespace brindle::client_test;
    Checks checks;
    const ScratchDir scratch("no-tls-index");
    WriteColors(FixtureColors());

    std::vector<DWORD> taken;
    taken.reserve(2048);
    for (DWORD index = TlsAlloc(); index != TLS_OUT_OF_INDEXES; index = TlsAlloc()) taken.push_back(index);
#if defined(BRINDLE_TEST_DLL_KEEPS_RUNTIME_STATE)
    CallEach({{"GetItem(0, null)", [] { return GetItem(0, nullptr); }, false, "Illegal item type\n"},
              {"GetItem(1, null)", [] { return GetItem(1, nullptr); }, true, ""}},
             "no index left", checks);
#else
    CallEach({{"GetItem(0, null)", [] { return GetItem(0, nullptr); }, false, "std::bad_alloc\n"},
              {"GetItem(1, null)", [] { return GetItem(1, nullptr); }, false, "std::bad_alloc\n"}},
             "no index left", checks);
#endif
    for (const DWORD index : taken) TlsFree(index);
    CallEach({{"GetItem(0, null)", [] { return GetItem(0, nullptr); }, false, "Illegal item type\n"},
              {"GetItem(1, null)", [] { return GetItem(1, nullptr); }, true, ""}},
             "indexes free again", checks);
    return checks.Finish(BRINDLE_TEST_CLIENT_NAME ", no thread-local storage index left");
}
