// One C library in the process: the caller's standard output is this
// library's stdout.
#include <cstdio>

#include "core/report.h"

namespace brindle::lib {

void ReportFailure(const char* message) noexcept {
    std::fputs(message, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace brindle::lib
