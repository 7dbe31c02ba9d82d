/*
 * Builds streams in the classic locale and empties the shared one between values.
 */
#include "calendar/text_stream.h"

#include <locale>
#include <string>

namespace brindle::lib {

std::stringstream NewTextStream() {
    std::stringstream stream;
    stream.imbue(std::locale::classic());
    return stream;
}

void ResetTextStream() noexcept {
    // str() leaves the error flags set, so clear() is needed too.
    TextStream.clear();
    TextStream.str(std::string());
}

} // namespace brindle::lib
