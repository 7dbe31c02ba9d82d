// What the fuzz targets share: a directory of their own, the library's
// messages captured, and stopping on the first broken rule.
#pragma once

#include <string>

namespace brindle::fuzzing {

// Moves the process into a new empty directory, removed when the process
// ends, however it ends, and sends standard output to a file that
// TakeOutput reads.
void StartFuzzing();

// Everything written to standard output since the last call.
std::string TakeOutput();

// Reports a broken rule and aborts, which libFuzzer records as a crash.
[[noreturn]] void Broken(const std::string& what);

// Two words split by exactly one space, neither first nor last, each starting
// with a capital A to Z; none of ' . , / \ & or a digit anywhere.
bool FollowsClientIdRule(const std::string& text);

// Exactly one space, with a capital A to Z first and right after it.
bool IsDrawableName(const std::string& name);

} // namespace brindle::fuzzing
