// The dot format: a Graphviz digraph of nodes, tables and items with their
// Next, Prior and ownership arrows, laid out left to right (first level in
// one column, second level in the next, item chains running right).
#pragma once

#include <ostream>
#include <string>

#include "item_view.h"
#include "structure_view.h"

namespace brindle::viewer {

void PrintItemDot(std::ostream& out, const ItemView& item);

// call names what the structure came from, as the graph's title.
void PrintStructureDot(std::ostream& out, const StructureView& structure, const std::string& call);

} // namespace brindle::viewer
