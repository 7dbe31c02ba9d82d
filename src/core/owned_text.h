// A NUL-terminated text in a handed-out array of exactly length + 1
// characters, as every text handed to a client is.
#pragma once

#include <memory>
#include <string_view>

#include "core/handout.h"

namespace brindle::lib {

using OwnedText = std::unique_ptr<char[], HandoutArrayDeleter>;

OwnedText CopyText(std::string_view text);

} // namespace brindle::lib
