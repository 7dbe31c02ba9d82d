#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace brindle::fuzzing {
namespace {

std::FILE* output = nullptr;
std::string directory;

void RemoveDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// libFuzzer ends the process with _Exit on a crash, a time-out, an
// out-of-memory and on SIGINT or SIGTERM, so exit handlers do not run then.
// A child of its own session (out of reach of the terminal's signals) waits
// for the end of a pipe only this process holds open, which comes however
// the process ends, even on SIGKILL, and removes the directory then.
void RemoveDirectoryAfterTheEnd() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) Broken("no pipe to watch the fuzzing process with");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) Broken("no process to remove the fuzzing directory with");
    if (child > 0) {
        close(ends[0]); // the write end stays open for as long as this process lives
        return;
    }
    close(ends[1]);
    setsid();
    const int null = open("/dev/null", O_RDWR);
    for (int stream = 0; stream <= 2; ++stream) dup2(null, stream);
    // Holds nothing open that others wait for, such as an output pipe.
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
        if (descriptor != ends[0]) close(descriptor);
    }
    char byte;
    while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
    }
    RemoveDirectory();
    _exit(0);
}

// TMPDIR, unless it is unset, empty or no directory: then /tmp.
std::filesystem::path TemporaryRoot() {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : root;
}

} // namespace

void StartFuzzing() {
    std::string pattern = (TemporaryRoot() / "brindle-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) Broken("no directory to fuzz in");
    directory = pattern;
    RemoveDirectoryAfterTheEnd();
    std::atexit(RemoveDirectory);

    output = std::tmpfile();
    if (output == nullptr) Broken("no file for standard output");
    std::fflush(stdout);
    dup2(fileno(output), STDOUT_FILENO);
}

std::string TakeOutput() {
    std::fflush(stdout);
    std::string text;
    char chunk[4096];
    off_t at = 0;
    for (ssize_t got; (got = pread(STDOUT_FILENO, chunk, sizeof chunk, at)) > 0; at += got) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) Broken("cannot empty the output");
    return text;
}

void Broken(const std::string& what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

bool FollowsClientIdRule(const std::string& text) {
    std::size_t spaces = 0;
    std::size_t space = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == ' ') {
            ++spaces;
            space = k;
        }
        if ((c >= '0' && c <= '9') || c == '\'' || c == '.' || c == ',' || c == '/' || c == '\\' || c == '&') {
            return false;
        }
    }
    return spaces == 1 && space + 1 < text.size() && IsCapital(text[0]) && IsCapital(text[space + 1]);
}

bool IsDrawableName(const std::string& name) {
    std::size_t spaces = 0;
    std::size_t space = 0;
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (name[k] == ' ') {
            ++spaces;
            space = k;
        }
    }
    return spaces == 1 && space + 1 < name.size() && IsCapital(name[0]) && IsCapital(name[space + 1]);
}

} // namespace brindle::fuzzing
