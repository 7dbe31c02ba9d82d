#include "library_directory.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "core/platform_cast.h"

namespace brindle::viewer {
namespace fs = std::filesystem;

namespace {

constexpr const char* ColorsFileName = "Colors.txt";

// The signals that end the program and remove the temporary directory first.
constexpr int CleanedUpSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

// What a signal handler removes, kept where it can be read without
// allocating: the link and the directory, while armed is set. There is one
// temporary directory at a time.
volatile std::sig_atomic_t armed = 0;
char linkPath[PATH_MAX];
char directoryPath[PATH_MAX];

void RemoveAndEnd(int signal) {
    const int savedErrno = errno;
    if (armed != 0) {
        unlink(linkPath);
        rmdir(directoryPath);
        armed = 0;
    }
    // The handler was installed to run once: with the default action back,
    // the raised signal ends the program as soon as the handler returns.
    raise(signal);
    errno = savedErrno;
}

sigset_t CleanedUpSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : CleanedUpSignals) sigaddset(&set, signal);
    return set;
}

// Installs the handler once, leaving a signal the program was started to
// ignore ignored.
void InstallHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_mask = CleanedUpSet();
    action.sa_flags = lib::PlatformCast<decltype(action.sa_flags)>(SA_RESETHAND);
    for (const int signal : CleanedUpSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

// Holds the cleaned-up signals back for its lifetime, so that a handler never
// sees the paths half written.
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = CleanedUpSet();
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Paths are checked to fit before they are copied.
void CopyPath(const std::string& path, char (&into)[PATH_MAX]) { std::memcpy(into, path.c_str(), path.size() + 1); }

} // namespace

fs::path TemporaryDirectoryRoot() {
    const char* variable = std::getenv("TMPDIR");
    if (variable != nullptr && variable[0] == '/') {
        std::error_code error;
        if (fs::is_directory(variable, error)) return variable;
    }
    return "/tmp";
}

LibraryDirectory::LibraryDirectory(const fs::path& list) {
    if (list.filename() == ColorsFileName) {
        path_ = list.has_parent_path() ? list.parent_path() : fs::path(".");
        return;
    }
    // The link must lead to the list from anywhere.
    const fs::path target = fs::absolute(list);
    const fs::path root = TemporaryDirectoryRoot();
    const std::string pattern = (root / "brindle-colors-XXXXXX").string();
    if (armed != 0) Fail(EBUSY, "a temporary directory for the library is already there");
    if (pattern.size() + 1 + std::strlen(ColorsFileName) >= PATH_MAX) {
        Fail(ENAMETOOLONG, "cannot make a temporary directory in " + root.string());
    }
    InstallHandlers();
    const SignalsHeld held;
    CopyPath(pattern, directoryPath);
    if (mkdtemp(directoryPath) == nullptr) {
        const int error = errno;
        Fail(error, "cannot make a temporary directory in " + root.string());
    }
    CopyPath(std::string(directoryPath) + "/" + ColorsFileName, linkPath);
    if (symlink(target.c_str(), linkPath) != 0) {
        const int error = errno;
        rmdir(directoryPath);
        Fail(error, std::string("cannot make a link in ") + directoryPath);
    }
    armed = 1;
    path_ = directoryPath;
    temporary_ = true;
}

LibraryDirectory::~LibraryDirectory() { Remove(); }

void LibraryDirectory::Remove() noexcept {
    if (!temporary_) return;
    const SignalsHeld held;
    unlink(linkPath);
    rmdir(directoryPath);
    armed = 0;
    temporary_ = false;
}

} // namespace brindle::viewer
