/*
 * Makes raw bytes fit for an output format by giving EscapeText two rules, one for ordinary
 * characters and one for bytes outside valid UTF-8.
 */
#include "escape.h"

#include <string>

#include "brindle/detail/json_text.hpp"

namespace brindle::viewer {
namespace {

using detail::json::EscapeText;
using detail::json::HexOf;
using detail::json::ReplacementCharacter;

// Without the cast, bytes from 0x80 up would be negative where char is signed, and count as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string ByteEscape(unsigned byte) { return "\\x" + HexOf(byte, 2); }

} // namespace

std::string QuotedText(std::string_view text) {
    const auto plain = [](char c) -> std::string {
        // Asked first, because a line feed is a control character too and would otherwise become
        // \x0A.
        if (const char* escape = detail::json::BackslashEscape(c)) return escape;
        return IsControl(c) ? ByteEscape(static_cast<unsigned char>(c)) : std::string(1, c);
    };
    return '"' + EscapeText(text, plain, ByteEscape) + '"';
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
    return EscapeText(text, plain, [](unsigned) { return std::string(ReplacementCharacter); });
}

} // namespace brindle::viewer
