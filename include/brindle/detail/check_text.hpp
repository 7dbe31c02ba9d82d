// How brindle/check.hpp writes what it found in its messages: texts in
// double quotes, letters in single quotes, anything unprintable as \xHH.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CHECK_TEXT_HPP)
#define BRINDLE_DETAIL_CHECK_TEXT_HPP

#include <cstdint>
#include <string>
#include <string_view>

namespace brindle::detail::check {

inline void AppendEscaped(std::string& out, char c) {
    static const char hex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
        out += c;
    } else {
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
}

// A text in double quotes, with anything not printable as \xHH.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) AppendEscaped(out, c);
    return out + '"';
}

// A letter in single quotes, as a node holds it: 'C', or '\x00'.
inline std::string Letter(int letter) {
    std::string out = "'";
    if (letter == '\'') {
        out += "\\'";
    } else {
        AppendEscaped(out, static_cast<char>(letter));
    }
    return out + '\'';
}

inline std::string Number(std::int64_t value) { return std::to_string(value); }

} // namespace brindle::detail::check

#endif
