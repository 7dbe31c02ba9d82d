// How the C functions write a text into their caller's buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace brindle::c {

// Copies text into message, cut to size - 1 characters and terminated;
// nothing with a null message or a size of 0.
inline void WriteMessage(std::string_view text, char* message, std::size_t size) noexcept {
    if (message == nullptr || size == 0) return;
    const std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(message, text.data(), length);
    message[length] = '\0';
}

} // namespace brindle::c
