#pragma once

namespace brindle {

// Writes a failure's message and an end-of-line to standard output and
// flushes it: the one way the library reports a failed call.
void ReportFailure(const char* message) noexcept;

} // namespace brindle
