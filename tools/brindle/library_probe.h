// Asking the library itself what it builds from a colour list: each try runs
// in a child process of its own, so that it starts from the library's first
// call, as a program that uses the list does.
#pragma once

#include <filesystem>
#include <string>

namespace brindle::viewer {

struct BuildTry {
    bool built = false;
    bool refused = false; // the library returned null, and failure is what it said
    std::string failure;  // what the library said, or how its process ended
};

// A structure of count items from the "Colors.txt" of directory.
BuildTry TryStructure(const std::filesystem::path& directory, int count);

struct LargestBuild {
    int count = 0;        // the largest count built, at most the most asked
    int failedCount = 0;  // the smallest count not built (0: none was tried)
    bool refused = false; // the library itself refused that count
    std::string failure;  // and why
};

// The largest structure, of at most most items, that a program's first call
// gets from the list. A build that fills a count fills every smaller one
// too (it stops earlier on the same draws), so the count is searched for.
LargestBuild FindLargestStructure(const std::filesystem::path& directory, int most);

} // namespace brindle::viewer
