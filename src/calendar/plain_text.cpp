/*
 * Decides whether a stream would print plain digits, and writes a prepared text form in one piece.
 */
#include "calendar/plain_text.h"

#include <charconv>
#include <ios>
#include <locale>

namespace brindle::lib {

bool WritesPlainDigits(std::ostream& out) {
    const std::ios::fmtflags flags = out.flags();
    const std::ios::fmtflags base = flags & std::ios::basefield;
    const std::ios::fmtflags adjust = flags & std::ios::adjustfield;
    // A stream with no base flag set prints decimal too.
    return out.good() && (base == std::ios::dec || base == std::ios::fmtflags{}) &&
           (adjust == std::ios::right || adjust == std::ios::fmtflags{}) && !(flags & std::ios::showpos) &&
           out.getloc() == std::locale::classic();
}

void PlainText::AppendLong(std::int32_t value) {
    // to_chars returns the end of the digits, so 2024 appended after "01-02-" makes length_ 6 + 4
    // = 10.
    length_ = static_cast<std::size_t>(std::to_chars(text_ + length_, text_ + Room, value).ptr - text_);
}

void LeaveAsAfterATextForm(std::ostream& out) {
    out.fill('0');
    out.width(0);
}

std::ostream& WritePlainText(std::ostream& out, const PlainText& text) {
    // The unformatted write below ignores fill and width, so setting them first cannot alter the
    // text.
    LeaveAsAfterATextForm(out);
    return out.write(text.View().data(), static_cast<std::streamsize>(text.View().size()));
}

} // namespace brindle::lib
