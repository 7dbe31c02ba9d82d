#include "calendar/text_stream.h"

#include <string>

namespace brindle {

void ResetTextStream() noexcept {
    TextStream.clear();
    TextStream.str(std::string());
}

} // namespace brindle
