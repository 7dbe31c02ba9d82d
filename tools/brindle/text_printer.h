// The text format: an item on one line; a structure as an indented tree with
// one line per first-level entry, second-level entry and item.
#pragma once

#include <ostream>

#include "item_view.h"
#include "structure_view.h"

namespace brindle::viewer {

void PrintItemText(std::ostream& out, const ItemView& item);
void PrintStructureText(std::ostream& out, const StructureView& structure);

} // namespace brindle::viewer
