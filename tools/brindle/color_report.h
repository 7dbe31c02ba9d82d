// The colour-list check as a report for a person.
#pragma once

#include <ostream>
#include <string>

#include "color_check.h"

namespace brindle::viewer {

void PrintColorReport(std::ostream& out, const std::string& fileName, const ColorListCheck& check);

} // namespace brindle::viewer
