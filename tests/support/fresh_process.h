// Tests of the library's process-wide state (first use, the fixed identifier
// sequence, retries) run in a child process whose state nothing has touched,
// inside a directory of its own holding its own "Colors.txt".
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brindle::testing {

// Runs body in a forked child inside a new empty directory that holds colors
// as "Colors.txt" (no file for nullopt). The calling process must never have
// used the library. Assertion failures in the child are printed by it and
// fail the calling test.
void InFreshProcess(const std::optional<std::string>& colors, const std::function<void()>& body);

// Runs produce in two fresh processes, each with colors as its "Colors.txt",
// and expects both to give the same text, and not an empty one: what depends
// on the fixed identifier sequence is the same in every process.
void ExpectSameInTwoFreshProcesses(const std::string& colors, const std::function<std::string()>& produce);

// Writes "Colors.txt" into the current directory.
void WriteColors(const std::string& content);

// The colour list the library comes with, for tests that need many names.
std::string DefaultColors();

// What a call returned and what it printed on standard output.
struct Outcome {
    void* result;
    std::string output;
};

Outcome Capture(const std::function<void*()>& call);

} // namespace brindle::testing
