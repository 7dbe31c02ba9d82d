// The failure line goes to the caller's own standard output: through its C
// runtime's stdout stream, behind what the caller has written there and
// caught wherever the caller redirected that stream (freopen, or _dup2 onto
// descriptor 1). This library's own stdout belongs to another runtime and
// would bypass both. A caller without a C runtime gets the line written to
// the process's standard output handle, with the line end of Windows text.
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "core/platform/caller_runtime_windows.h"
#include "core/report.h"

namespace brindle::lib {
namespace {

void WriteAll(HANDLE output, const char* text, std::size_t size) noexcept {
    while (size > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(size < MAXDWORD ? size : MAXDWORD);
        if (!WriteFile(output, text, chunk, &written, nullptr) || written == 0) return;
        text += written;
        size -= written;
    }
}

} // namespace

void ReportFailure(const char* message) noexcept {
    const ClientOutput& output = CallerOutput();
    if (output.stream != nullptr) {
        output.put(message, output.stream);
        output.put("\n", output.stream);
        output.flush(output.stream);
        return;
    }
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    WriteAll(handle, message, std::strlen(message));
    WriteAll(handle, "\r\n", 2);
}

} // namespace brindle::lib
