// A NUL-terminated text in a block of exactly length + 1 characters from the
// array allocation, as every text handed to a client is.
#pragma once

#include <memory>
#include <string_view>

namespace brindle {

using OwnedText = std::unique_ptr<char[]>;

OwnedText CopyText(std::string_view text);

} // namespace brindle
