#include "library_probe.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "brindle.h"
#include "brindle/release.hpp"

namespace brindle::viewer {
namespace {

// What the library says fits on one line; more is not kept.
constexpr std::size_t MessageLimit = 4096;

// In the child: the library's first call in directory, its message sent to
// out; never returns. The kind and the item type do not change which
// identifiers a build draws or rejects, so one of each serves.
[[noreturn]] void BuildInChild(const std::filesystem::path& directory, int count, int out, pid_t parent) {
    // Ends with the viewer, whatever ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(3);
    dup2(out, STDOUT_FILENO);
    if (chdir(directory.c_str()) != 0) {
        std::fprintf(stdout, "cannot enter %s: %s\n", directory.c_str(), std::strerror(errno));
        std::fflush(stdout);
        _exit(2);
    }
    void* root = GetStruct1(3, count);
    brindle::ReleaseStruct(1, 3, root);
    std::fflush(stdout);
    _exit(root != nullptr ? 0 : 1);
}

std::string ReadAll(int from) {
    std::string text;
    char chunk[512];
    for (;;) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (text.size() < MessageLimit) text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

BuildTry TryStructure(const std::filesystem::path& directory, int count) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return {false, false, std::string("cannot start the library: ") + std::strerror(errno)};
    // Nothing buffered may be written twice.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) BuildInChild(directory, count, channel[1], parent);
    const int forkError = errno;
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return {false, false, std::string("cannot start the library: ") + std::strerror(forkError)};
    }
    const std::string said = ReadAll(channel[0]);
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, false, ""};
    if (WIFSIGNALED(status))
        return {false, false, "the library's process ended on signal " + std::to_string(WTERMSIG(status))};
    const bool refused = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    return {false, refused, said.empty() ? "the library failed without a message" : FirstLine(said)};
}

LargestBuild FindLargestStructure(const std::filesystem::path& directory, int most) {
    LargestBuild largest;
    if (most < 1) return largest;
    // Most lists fill the largest count at once.
    BuildTry attempt = TryStructure(directory, most);
    if (attempt.built) {
        largest.count = most;
        return largest;
    }
    int built = 0, failed = most;
    BuildTry failure = attempt;
    while (failed - built > 1) {
        const int middle = built + (failed - built) / 2;
        attempt = TryStructure(directory, middle);
        if (attempt.built) {
            built = middle;
        } else {
            failed = middle;
            failure = attempt;
        }
    }
    return {built, failed, failure.refused, failure.failure};
}

} // namespace brindle::viewer
