/*
 * Points descriptor 1 at a scratch file while the given call runs, puts the saved descriptor back,
 * then reads and deletes the file and returns its text with the call's result.
 */
#include "capture.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brindle::client_test {
namespace {

constexpr const char* SinkName = "captured-output.txt";
constexpr int StdoutDescriptor = 1;

} // namespace

Outcome Capture(const std::function<void*()>& call) {
    std::fflush(stdout);
    const int sink = _open(SinkName, _O_CREAT | _O_TRUNC | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    const int saved = _dup(StdoutDescriptor);
    if (sink < 0 || saved < 0 || _dup2(sink, StdoutDescriptor) != 0) throw std::runtime_error("cannot redirect stdout");
    _close(sink);

    void* result = call();

    // Buffered text goes wherever descriptor 1 points when it is flushed, so this must precede the
    // restore or the end of the output would miss the file.
    std::fflush(stdout);
    _dup2(saved, StdoutDescriptor);
    _close(saved);

    std::ifstream file(SinkName, std::ios::binary);
    std::string output{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    file.close();
    std::remove(SinkName);
    output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
    return {result, output};
}

} // namespace brindle::client_test
