#pragma once

namespace brindle::lib {

// Writes a failure's message and an end-of-line to the caller's standard
// output and flushes it: the one way the library reports a failed call. The
// platform decides how that output is reached (core/platform/report_*.cpp);
// on Windows it depends on the caller's C runtime, selected with
// SelectCallerRuntime like the allocator.
void ReportFailure(const char* message) noexcept;

} // namespace brindle::lib
