// Reading the colour list: one name a line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brindle {

// The reading buffer's size: a name keeps at most LineLimit - 1 characters.
inline constexpr std::size_t LineLimit = 1024;

// The names of the file at path, in file order. A line ends at a line feed,
// and a carriage return right before it is no part of the line; a name ends
// at the first NUL of its line; empty names are skipped; a longer line gives
// its first LineLimit - 1 characters and reading goes on with the next line.
// Fails with "Unable to open file \"Colors.txt\"" when the file cannot be
// opened or read.
std::vector<std::string> ReadColorNames(const char* path);

} // namespace brindle
