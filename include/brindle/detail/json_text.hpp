// Texts in the JSON form of brindle/replay.hpp (and the viewer's other
// forms): walking bytes by UTF-8 sequences, and a JSON string literal.
// Texts from the library are bytes taken verbatim from "Colors.txt": they
// may hold quotes, control characters or bytes that are not UTF-8.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_JSON_TEXT_HPP)
#define BRINDLE_DETAIL_JSON_TEXT_HPP

#include <cstddef>
#include <string>
#include <string_view>

namespace brindle::detail::json {

// Length of the valid UTF-8 sequence starting at text[at], or 0 when the
// byte there does not start one (overlong forms, surrogates and code points
// above U+10FFFF are not valid).
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    }
    return length;
}

inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Walks the text by UTF-8 sequences, keeping multi-byte ones as they are;
// plain(c) writes an ASCII byte, bad(b) stands for a byte that starts no
// valid sequence.
template <class Plain, class Bad>
std::string EscapeText(std::string_view text, Plain plain, Bad bad) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            out += bad(static_cast<unsigned char>(text[at]));
            ++at;
        } else if (length == 1) {
            out += plain(text[at]);
            ++at;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

// The backslash escapes of the viewer's text form and of JSON; null for any
// other character.
inline const char* BackslashEscape(char c) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return nullptr;
    }
}

inline std::string HexOf(unsigned value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4) out[static_cast<std::size_t>(k)] = hex[value & 0xF];
    return out;
}

// A JSON string literal in double quotes: other control characters as
// \u00HH, and bytes that are not valid UTF-8 as U+FFFD, since JSON texts
// are UTF-8.
inline std::string JsonString(std::string_view text) {
    const auto plain = [](char c) -> std::string {
        if (const char* escape = BackslashEscape(c)) return escape;
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 ? "\\u" + HexOf(byte, 4) : std::string(1, c);
    };
    return '"' + EscapeText(text, plain, [](unsigned) { return std::string(ReplacementCharacter); }) + '"';
}

} // namespace brindle::detail::json

#endif
