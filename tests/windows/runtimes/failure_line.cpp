// The failure line reaches a program's own standard output, on whichever C
// runtime the program is built: between what the program printed before
// and after the call, exactly once, and wherever the program sent its
// stdout, whether by _dup2 onto descriptor 1 (as test frameworks capture
// output) or by freopen.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "checks.h"

namespace brindle::client_test {
namespace {

constexpr int StdoutDescriptor = 1;

// Prints around two failing calls and one that succeeds (and prints
// nothing), and gives the lines expected in text mode.
std::string PrintAroundCalls(Checks& checks) {
    std::printf("before\n");
    checks.That(GetItem(0, nullptr) == nullptr, "GetItem(0, null) returned a result");
    std::printf("between\n");
    checks.That(GetStruct2(3, 101) == nullptr, "GetStruct2(3, 101) returned a result");
    void* item = GetItem(1, nullptr);
    checks.That(item != nullptr, "GetItem(1, null) returned null");
    ReleaseItem(1, item);
    std::printf("after\n");
    std::fflush(stdout);
    return "before\r\nIllegal item type\r\nbetween\r\nIllegal nuber of items, must be in range 1...100\r\nafter\r\n";
}

std::string ScratchFile(const char* how) {
    char folder[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, folder);
    return std::string(folder, length) + "brindle-failure-line-" + std::to_string(_getpid()) + "-" + how + ".txt";
}

// Read with the C runtime's own stdio: the file streams of the static C++
// runtime are built for msvcrt and damage memory when the program runs on
// the UCRT.
std::string Contents(const std::string& path) {
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char chunk[512];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
    std::fclose(file);
    return text;
}

// Line ends shown, so that a message of one line says what was there.
std::string Visible(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown;
}

// Runs capture with descriptor 1 saved, and restores it after.
void WithStdoutRestored(const std::function<void()>& capture) {
    std::fflush(stdout);
    const int saved = _dup(StdoutDescriptor);
    capture();
    std::fflush(stdout);
    if (saved >= 0) {
        _dup2(saved, _fileno(stdout));
        _close(saved);
    }
}

void CapturedByDup2(Checks& checks) {
    const std::string path = ScratchFile("dup2");
    std::string expected;
    WithStdoutRestored([&] {
        const int sink = _open(path.c_str(), _O_CREAT | _O_TRUNC | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
        if (!checks.That(sink >= 0 && _dup2(sink, StdoutDescriptor) == 0, "cannot put a file on descriptor 1")) return;
        _close(sink);
        expected = PrintAroundCalls(checks);
    });
    const std::string captured = Contents(path);
    checks.That(captured == expected,
                "captured by _dup2: '" + Visible(captured) + "', expected '" + Visible(expected) + "'");
    std::remove(path.c_str());
}

void CapturedByFreopen(Checks& checks) {
    const std::string path = ScratchFile("freopen");
    std::string expected;
    WithStdoutRestored([&] {
        if (!checks.That(std::freopen(path.c_str(), "w", stdout) != nullptr, "cannot reopen stdout")) return;
        expected = PrintAroundCalls(checks);
    });
    const std::string captured = Contents(path);
    checks.That(captured == expected,
                "captured by freopen: '" + Visible(captured) + "', expected '" + Visible(expected) + "'");
    std::remove(path.c_str());
}

} // namespace
} // namespace brindle::client_test

int main() {
    using namespace brindle::client_test;
    Checks checks;
    CapturedByDup2(checks);
    CapturedByFreopen(checks);
    return checks.Finish(BRINDLE_TEST_CLIENT_NAME ", failure line");
}
