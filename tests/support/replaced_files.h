// Files replaced under a running program, as a package update replaces
// them, and the wall clock's seconds the tests time such a change against.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace brindle::testing {

// The content of the file at path; nullopt where it cannot be read.
std::optional<std::string> ContentOf(const std::filesystem::path& path);

// Replaces the file at path by a new one (a new inode) holding content, as
// a package update does, so that the C library sees a changed file.
void ReplaceFile(const std::filesystem::path& path, const std::string& content);

// Spins until the wall clock enters a new second and returns it.
std::time_t StartOfNextSecond();

} // namespace brindle::testing
