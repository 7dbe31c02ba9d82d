// What brindle --help prints, its tables of kinds and item types read from
// their descriptions (brindle/struct_kinds.hpp, brindle/item_types.hpp).
#pragma once

#include <string>

namespace brindle::viewer {

// "1 to 5": a range of numbers as the help and the usage errors name it.
std::string NumberRange(int first, int last);

// The help text, for --help.
std::string HelpText();

// The line that follows a usage error.
inline constexpr char HelpPointer[] = "brindle: see brindle --help for the commands, options and exit statuses\n";

} // namespace brindle::viewer
