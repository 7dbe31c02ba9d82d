#include "support/fresh_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/process_state.h"

#if defined(__SANITIZE_ADDRESS__)
#define BRINDLE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_LEAK_CHECKED 1
#endif
#endif
#ifdef BRINDLE_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

// GCC's coverage counters, present only where the coverage preset links
// them in: a child's counters start from zero at the fork and are written
// before its _exit, which skips their writing at exit, so that what
// children run is counted, once.
extern "C" void __gcov_reset() __attribute__((weak));
extern "C" void __gcov_dump() __attribute__((weak));

namespace brindle::testing {
namespace {

// A child ends with _exit, which skips the leak check a sanitized process
// makes at exit; it is made here instead. True when blocks were leaked.
bool ChildLeaked() {
#ifdef BRINDLE_LEAK_CHECKED
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// The whole of a file, as bytes.
std::string ContentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What produce gives in a fresh process. The child runs in a directory of its
// own and ends with _exit, so the text comes back through a file made here.
std::string TextOfFreshProcess(const std::string& colors, const std::function<std::string()>& produce) {
    std::string path = (std::filesystem::temp_directory_path() / "brindle-text-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd == -1) {
        ADD_FAILURE() << "no file to take the text of a fresh process";
        return "";
    }
    close(fd);
    InFreshProcess(colors, [&] { std::ofstream(path, std::ios::binary) << produce(); });
    std::string text = ContentOf(path);
    std::remove(path.c_str());
    return text;
}

} // namespace

void WriteColors(const std::string& content) {
    std::ofstream file("Colors.txt", std::ios::binary);
    file << content;
}

std::string DefaultColors() { return ContentOf(BRINDLE_DEFAULT_COLORS_FILE); }

void InFreshProcess(const std::optional<std::string>& colors, const std::function<void()>& body) {
    ASSERT_FALSE(lib::Initialised) << "the library was used outside a fresh process";
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (__gcov_reset != nullptr) __gcov_reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) _exit(2);
        if (colors) WriteColors(*colors);
        body();
        std::fflush(stdout);
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
        const bool leaked = ChildLeaked();
        if (__gcov_dump != nullptr) __gcov_dump();
        _exit(::testing::Test::HasFailure() || leaked ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child process reported failures (above)";
}

void ExpectSameInTwoFreshProcesses(const std::string& colors, const std::function<std::string()>& produce) {
    const std::string first = TextOfFreshProcess(colors, produce);
    EXPECT_FALSE(first.empty()) << "the first process gave nothing to compare";
    EXPECT_EQ(TextOfFreshProcess(colors, produce), first) << "the second process gave another text";
}

Outcome Capture(const std::function<void*()>& call) {
    std::fflush(stdout);
    std::FILE* sink = std::tmpfile();
    const int saved = dup(fileno(stdout));
    dup2(fileno(sink), fileno(stdout));
    void* result = call();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);

    std::rewind(sink);
    std::string output;
    char chunk[4096];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, sink)) > 0;) output.append(chunk, read);
    std::fclose(sink);
    return {result, output};
}

} // namespace brindle::testing
