/*
 * Sends a failure line through C stdio, flushed before returning.
 */
#include "core/report.h"

#include <cstdio>

namespace brindle {

void ReportFailure(const char* message) noexcept {
    std::fputs(message, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace brindle
