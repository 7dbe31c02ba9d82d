#include "calendar/plain_text.h"

#include <charconv>
#include <ios>
#include <locale>

namespace brindle {

bool WritesPlainDigits(std::ostream& out) {
    const std::ios::fmtflags flags = out.flags();
    const std::ios::fmtflags base = flags & std::ios::basefield;
    const std::ios::fmtflags adjust = flags & std::ios::adjustfield;
    return out.good() && (base == std::ios::dec || base == std::ios::fmtflags{}) &&
           (adjust == std::ios::right || adjust == std::ios::fmtflags{}) && !(flags & std::ios::showpos) &&
           out.getloc() == std::locale::classic();
}

char* PutDigits(char* text, char* end, std::int32_t value) {
    if (value < 10) *text++ = '0';
    return std::to_chars(text, end, value).ptr;
}

std::ostream& WritePlainText(std::ostream& out, const char* text, std::size_t length) {
    out.fill('0');
    out.width(0);
    return out.write(text, static_cast<std::streamsize>(length));
}

} // namespace brindle
