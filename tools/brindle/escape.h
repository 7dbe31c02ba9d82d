// Texts from the library are bytes taken verbatim from "Colors.txt": they may
// hold quotes, control characters or bytes that are not UTF-8. Each output
// format writes them in its own escaped form.
#pragma once

#include <string>
#include <string_view>

#include "brindle/detail/json_text.hpp"

namespace brindle::viewer {

// Length of the valid UTF-8 sequence starting at text[at], or 0 when the
// byte there does not start one.
using detail::json::Utf8SequenceLength;

// The text in double quotes, with \" \\ \t \n \r and \xHH for other control
// characters and for bytes that are not part of valid UTF-8, so that the
// exact bytes can be read back.
std::string QuotedText(std::string_view text);

// Text for a Graphviz HTML-like label: markup characters as entities, control
// characters and bytes that are not valid UTF-8 as U+FFFD.
std::string HtmlText(std::string_view text);

} // namespace brindle::viewer
