#pragma once

#include <sstream>
#include <string>

namespace brindle::testing {

// A calendar value's text form, written into a stream of its own.
template <class Value>
std::string TextOf(const Value& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace brindle::testing
