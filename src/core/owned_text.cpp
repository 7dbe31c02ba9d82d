#include "core/owned_text.h"

#include <cstring>

namespace brindle::lib {

OwnedText CopyText(std::string_view text) {
    // Not cleared first: every character is written.
    OwnedText copy(static_cast<char*>(AllocateHandoutArray(text.size() + 1)));
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

} // namespace brindle::lib
