// Turning a calendar value into an owned text through TextStream.
#pragma once

#include <new>

#include "calendar/text_stream.h"
#include "core/owned_text.h"

namespace brindle {

// Writes value's text form into TextStream and takes it out as a text of
// exactly length + 1 characters. TextStream is left empty and usable on
// every exit. A stream sets its bad bit instead of throwing when its buffer
// cannot grow, so a failed write is raised here as the allocation failure
// it is, rather than handing out a short text.
template <class Value>
OwnedText TakeText(const Value& value) {
    struct EmptyAfterwards {
        ~EmptyAfterwards() { ResetTextStream(); }
    } emptyAfterwards;
    TextStream << value;
    if (!TextStream) throw std::bad_alloc();
    return CopyText(TextStream.str());
}

} // namespace brindle
