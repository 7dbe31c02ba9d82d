// Turning a calendar value into an owned text through TextStream.
#pragma once

#include <new>

#include "calendar/plain_text.h"
#include "calendar/text_stream.h"
#include "core/owned_text.h"

namespace brindle::lib {

// value's text form as TextStream would give it, as a text of exactly
// length + 1 characters. Where the stream is in its plain state the text is
// known beforehand and put together at once, the stream only left as the
// writing would leave it; otherwise it is written into TextStream and
// taken out. TextStream is left empty and usable on every exit. A stream
// sets its bad bit instead of throwing when its buffer cannot grow, so a
// failed write is raised here as the allocation failure it is, rather than
// handing out a short text.
template <class Value>
OwnedText TakeText(const Value& value) {
    if (WritesPlainDigits(TextStream)) {
        LeaveAsAfterATextForm(TextStream);
        return CopyText(PlainTextOf(value).View());
    }
    struct EmptyAfterwards {
        ~EmptyAfterwards() { ResetTextStream(); }
    } emptyAfterwards;
    TextStream << value;
    if (!TextStream) throw std::bad_alloc();
    return CopyText(TextStream.str());
}

} // namespace brindle::lib
