// What a call printed on standard output. The library writes through the
// stdout stream of the calling program's own C runtime, so redirecting that
// stream's descriptor in the program catches the library's lines too.
#pragma once

#include <functional>
#include <string>

namespace brindle::client_test {

struct Outcome {
    void* result;
    std::string output; // carriage returns removed
};

Outcome Capture(const std::function<void*()>& call);

} // namespace brindle::client_test
