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

// Hands the names of the file at path to sink, in file order. A UTF-8
// byte-order mark at the very start of the file is skipped. A line ends at
// a line feed, and a carriage return right before it is no part of the
// line; a name ends at the first NUL of its line; empty names are skipped; a
// longer line gives its first ColorNameLimit (1023) characters and reading
// goes on with the next line. Only a regular file is read (a directory, a
// device or a FIFO is not), and only as far as its size when it was opened.
// Fails with "Unable to open file \"Colors.txt\"" when the file cannot be
// opened or read, or is not a regular file.
void ReadColorNames(const char* path, NameSink& sink);

} // namespace brindle::lib
