// Every client test runs in a directory of its own, so that the library's
// first call finds exactly the "Colors.txt" the test put there (or none).
#pragma once

#include <filesystem>
#include <string>

namespace brindle::client_test {

// A new empty directory under the temporary folder, made the current
// directory while the object lives, and removed with everything in it after.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Writes content, byte for byte, as "Colors.txt" in the current directory.
void WriteColors(const std::string& content);

} // namespace brindle::client_test
