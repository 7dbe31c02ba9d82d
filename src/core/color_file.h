// Reading the colour list: one name a line, by the rules of
// brindle/color_list.hpp.
#pragma once

#include <string_view>

namespace brindle::lib {

// What takes the names of a list as they are read.
class NameSink {
public:
    virtual ~NameSink() = default;
    virtual void Add(std::string_view name) = 0;

protected:
    NameSink() = default;
    NameSink(const NameSink&) = default;
    NameSink& operator=(const NameSink&) = default;
};

// Hands the names of the file at path to sink, in file order, as
// ColorLineSplitter (brindle/color_list.hpp) splits them, reading the file
// OpenRegularFile (core/regular_file.h) opens as far as its size then.
// Fails with "Unable to open file \"Colors.txt\"" when the file cannot be
// opened or read, or is not a regular file.
void ReadColorNames(const char* path, NameSink& sink);

} // namespace brindle::lib
