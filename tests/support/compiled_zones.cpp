#include "support/compiled_zones.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace brindle::testing {
namespace {

namespace fs = std::filesystem;

// zic, on the path or where Debian puts it (libc-bin).
std::optional<std::string> Zic() {
    std::vector<std::string> places;
    if (const char* path = std::getenv("PATH")) {
        std::istringstream parts(path);
        for (std::string part; std::getline(parts, part, ':');) places.push_back(part);
    }
    for (const char* place : {"/usr/sbin", "/sbin", "/usr/bin"}) places.emplace_back(place);
    for (const std::string& place : places) {
        const std::string zic = place + "/zic";
        if (access(zic.c_str(), X_OK) == 0) return zic;
    }
    return std::nullopt;
}

bool Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<std::string> CompiledZones::WhyNot() {
    if (!Zic()) return std::string("zic is missing (Debian's libc-bin has it)");
    return std::nullopt;
}

CompiledZones::CompiledZones(const std::vector<std::string>& sources, const std::string& leapSeconds) {
    char pattern[] = "/tmp/brindle-zones-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        ADD_FAILURE() << "no directory for the compiled zones";
        return;
    }
    directory_ = pattern;
    const fs::path fixtures = BRINDLE_ZONE_SOURCES;
    for (const std::string& source : sources) {
        std::vector<std::string> arguments{Zic().value_or("zic"), "-d", directory_};
        if (!leapSeconds.empty()) {
            arguments.emplace_back("-L");
            arguments.push_back((fixtures / leapSeconds).string());
        }
        arguments.push_back((fixtures / source).string());
        EXPECT_TRUE(Run(arguments)) << "zic failed on " << source;
    }
}

CompiledZones::~CompiledZones() {
    std::error_code error;
    if (!directory_.empty()) fs::remove_all(directory_, error);
}

} // namespace brindle::testing
