// The JSON format: an item as an object of its record's fields; a structure
// as nested arrays of its levels, each entry with its Letter.
#pragma once

#include <ostream>

#include "item_view.h"
#include "structure_view.h"

namespace brindle::viewer {

void PrintItemJson(std::ostream& out, const ItemView& item);
void PrintStructureJson(std::ostream& out, const StructureView& structure);

} // namespace brindle::viewer
