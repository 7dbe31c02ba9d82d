// Writing a calendar value's text form at once, when the stream would give
// its numbers as plain decimal digits anyway.
//
// The text forms are defined number by number: fill '0', width 2, the number
// in decimal. Through the stream's number formatting that costs a sentry and
// a locale look-up per number, a good part of an item's cost for the two
// item types that carry a text. On a good stream with the classic locale,
// decimal base, right (or no) adjustment and no plus sign, the result is
// known beforehand: the digits are put together here and written in one
// piece, and the stream is left as the number by number writing leaves it
// (fill '0', width 0). Any other stream takes the number by number way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

namespace brindle {

bool WritesPlainDigits(std::ostream& out);

// Puts value in decimal into [text, end), at least two digits with a
// leading zero, and returns the position after it. value must not be
// negative and must fit.
char* PutDigits(char* text, char* end, std::int32_t value);

// Writes text as the whole text form and leaves fill and width as the
// number by number writing does.
std::ostream& WritePlainText(std::ostream& out, const char* text, std::size_t length);

} // namespace brindle
