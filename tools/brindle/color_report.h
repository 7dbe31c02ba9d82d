// The colour-list check as a report for a person.
#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "color_check.h"
#include "library_probe.h"

namespace brindle::viewer {

// The library was not asked (brindle colors --no-build).
struct NotAsked {};

// The largest structure the library builds from the list, or why it could
// not be asked.
using StructureCapacity = std::variant<LargestBuild, NotAsked, std::string>;

void PrintColorReport(std::ostream& out, const std::string& fileName, const ColorListCheck& check,
                      const StructureCapacity& capacity);

} // namespace brindle::viewer
