// A conversion between integer types whose widths differ by platform
// (std::time_t, std::size_t, the flags of a C library's structures): a cast
// some platforms need and others would find useless. Made in a template,
// where compilers do not call a cast to the same type useless.
#pragma once

namespace brindle::lib {

template <class To, class From>
constexpr To PlatformCast(From value) {
    return static_cast<To>(value);
}

} // namespace brindle::lib
