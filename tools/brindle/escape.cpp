/*
 * Turns raw bytes into text that a quoted string, a JSON string or a Graphviz label can hold. Each
 * public writer hands a shared walker two small functions, one for a single ASCII byte and one for
 * a byte that starts no valid sequence; longer valid sequences are copied unchanged. The writers
 * differ in just those functions and in the quotes they add.
 */
#include "escape.h"

#include <cstdio>

namespace brindle::viewer {

// at must be below text.size(), since the lead byte is read before any length is known.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Four lead bytes narrow this range: E0 with a second byte below A0 and F0 below 90 would be
    // overlong, ED above 9F a surrogate, and F4 above 8F past U+10FFFF.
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
    // Must come before the reads below: a text ending in E2 82 needs three bytes, has two, and
    // gives 0.
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    }
    return length;
}

namespace {

std::string Hex(const char* format, unsigned value) {
    // The longest result is a backslash, u and four digits: six characters, seven with the NUL.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Walks the text by UTF-8 sequences; plain(c) escapes an ASCII byte, bad(b)
// stands for a byte that starts no valid sequence.
template <class Plain, class Bad>
std::string Escape(std::string_view text, Plain plain, Bad bad) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            // Steps a single byte, so a valid character right after a bad byte is still found: C3
            // 41 gives one bad byte, then A.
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

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The backslash escapes the text and JSON forms share; null for any other
// character.
const char* BackslashEscape(char c) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return nullptr;
    }
}

} // namespace

std::string QuotedText(std::string_view text) {
    const auto plain = [](char c) -> std::string {
        if (const char* escape = BackslashEscape(c)) return escape;
        return IsControl(c) ? Hex("\\x%02X", static_cast<unsigned char>(c)) : std::string(1, c);
    };
    return '"' + Escape(text, plain, [](unsigned byte) { return Hex("\\x%02X", byte); }) + '"';
}

std::string JsonString(std::string_view text) {
    const auto plain = [](char c) -> std::string {
        if (const char* escape = BackslashEscape(c)) return escape;
        // DEL passes through here, unlike in QuotedText, since JSON requires no escape for it.
        return static_cast<unsigned char>(c) < 0x20 ? Hex("\\u%04X", static_cast<unsigned char>(c)) : std::string(1, c);
    };
    return '"' + Escape(text, plain, [](unsigned) { return std::string(ReplacementCharacter); }) + '"';
}

std::string HtmlText(std::string_view text) {
    const auto plain = [](char c) -> std::string {
        switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        default: return IsControl(c) ? std::string(ReplacementCharacter) : std::string(1, c);
        }
    };
    return Escape(text, plain, [](unsigned) { return std::string(ReplacementCharacter); });
}

} // namespace brindle::viewer
