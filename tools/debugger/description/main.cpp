// brindle_description JSON PYTHON NATVIS: writes the description of the item
// types and structure kinds that brindle/item_types.hpp and
// brindle/struct_kinds.hpp give, as JSON with this build's sizes and offsets
// (what the debugger views are tested against), as the Python tables of the
// gdb and lldb views, and as Visual Studio's views, so that the debugger
// views follow the headers.
#include <fstream>
#include <iostream>
#include <string>

#include "description.h"

namespace {

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) std::cerr << "brindle_description: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: brindle_description JSON PYTHON NATVIS\n";
        return 2;
    }
    using namespace brindle::description;
    const Description description = Describe();
    const bool written = Write(argv[1], Json(description)) && Write(argv[2], PythonTables(description)) &&
                         Write(argv[3], Natvis(description));
    return written ? 0 : 1;
}
