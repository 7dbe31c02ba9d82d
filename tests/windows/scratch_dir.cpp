/*
 * Switches the whole process into a temporary directory named after the test and process number,
 * and back, so that relative file names resolve there.
 */
#include "scratch_dir.h"

#include <process.h>

#include <fstream>
#include <system_error>

namespace brindle::client_test {

ScratchDir::ScratchDir(const std::string& name)
    : previous_(std::filesystem::current_path()),
      path_(std::filesystem::temp_directory_path() / ("brindle-" + name + "-" + std::to_string(_getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Windows refuses to remove a process's current directory, so the process steps out first; the
    // error code keeps the destructor from throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteColors(const std::string& content) {
    std::ofstream file("Colors.txt", std::ios::binary);
    file << content;
}

} // namespace brindle::client_test
