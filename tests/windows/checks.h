// A small self-checking harness for the Windows client programs, which are
// built without a test framework: every failed check prints one line, and
// the program's exit status says whether any failed.
#pragma once

#include <cstdio>
#include <string>

namespace brindle::client_test {

class Checks {
public:
    // Records one check; prints what was expected when it does not hold.
    bool That(bool holds, const std::string& what) {
        ++run_;
        if (!holds) {
            ++failed_;
            std::printf("FAILED: %s\n", what.c_str());
            std::fflush(stdout);
        }
        return holds;
    }

    // Prints the tally and gives the process's exit status.
    int Finish(const std::string& name) const {
        std::printf("%s: %d checks, %d failed\n", name.c_str(), run_, failed_);
        std::fflush(stdout);
        return failed_ == 0 ? 0 : 1;
    }

private:
    int run_ = 0;
    int failed_ = 0;
};

} // namespace brindle::client_test
