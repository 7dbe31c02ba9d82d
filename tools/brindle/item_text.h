// An item's fields as one line of text, shared by the text and dot printers.
// An owned part is marked "->", a sub-record held in place is written in
// braces after its field's name: "Clock -> ClockTime { Hour 7, Min 4, Sec 59 }"
// for Item2, "Clock ClockTime { ... }" for Item3.
#pragma once

#include <string>

#include "item_view.h"

namespace brindle::viewer {

// The value of the field between Code and Next, without its name.
std::string ThirdFieldText(const ThirdField& field);

// "Id "Alice Blue", Code 17, Clock -> "07:04:59"".
std::string ItemFieldsText(const ItemView& item);

// "Item1 { Id ..., Code ..., Clock ... }".
std::string ItemLine(const ItemView& item);

} // namespace brindle::viewer
