// Texts from the library are bytes taken verbatim from "Colors.txt": they may
// hold quotes, control characters or bytes that are not UTF-8. Each output
// format writes them in its own escaped form.
#pragma once

#include <string>
#include <string_view>

namespace brindle::viewer {

// Length of the valid UTF-8 sequence starting at text[at], or 0 when the
// byte there does not start one (overlong forms, surrogates and code points
// above U+10FFFF are not valid).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The text in double quotes, with \" \\ \t \n \r and \xHH for other control
// characters and for bytes that are not part of valid UTF-8, so that the
// exact bytes can be read back.
std::string QuotedText(std::string_view text);

// A JSON string literal in double quotes. Bytes that are not valid UTF-8
// become U+FFFD, since JSON texts are UTF-8.
std::string JsonString(std::string_view text);

// Text for a Graphviz HTML-like label: markup characters as entities, control
// characters and bytes that are not valid UTF-8 as U+FFFD.
std::string HtmlText(std::string_view text);

} // namespace brindle::viewer
