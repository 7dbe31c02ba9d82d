// Writing a calendar value's text form at once, when the stream would give
// its numbers as plain decimal digits anyway.
//
// The text forms are defined number by number: fill '0', width 2, the number
// in decimal. Through the stream's number formatting that costs a sentry and
// a locale look-up per number, a good part of an item's cost for the two
// item types that carry a text. On a good stream with the classic locale,
// decimal base, right (or no) adjustment and no plus sign, the result is
// known beforehand: the digits are put together here and written in one
// piece, and the stream is left as the number by number writing leaves it
// (fill '0', width 0). Any other stream takes the number by number way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace brindle::lib {

class Date;
class Time;

bool WritesPlainDigits(std::ostream& out);

// A value's whole text form as the number by number writing gives it on a
// plain stream.
class PlainText {
public:
    // Day, month and year: two digits, '-', two digits, '-', up to ten.
    static constexpr std::size_t Room = 16;

    std::string_view View() const { return {text_, length_}; }

    // Appends value in decimal, at least two digits with a leading zero
    // when pad is set. value must not be negative. Always inlined: Clang
    // otherwise calls it for each number.
    [[gnu::always_inline]] PlainText& Number(std::int32_t value, bool pad = true) {
        if (value < 100 && (pad || value >= 10)) {
            AppendPair(value);
        } else if (value < 10) {
            text_[length_++] = static_cast<char>('0' + value);
        } else if (value >= 1000 && value < 10000) {
            // A year of four digits, as every drawn date's is.
            AppendPair(value / 100);
            AppendPair(value % 100);
        } else {
            AppendLong(value);
        }
        return *this;
    }

    PlainText& Character(char c) {
        text_[length_++] = c;
        return *this;
    }

private:
    // "00" to "99", the digits of every number below 100 two at a time.
    static constexpr char DigitPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "4041424344454647484950515253545556575859606162636465666768697071727374757677"
        "78798081828384858687888990919293949596979899";

    // Two digits from the table: no branch on the value's size.
    void AppendPair(std::int32_t value) {
        const char* pair = DigitPairs + 2 * value;
        text_[length_] = pair[0];
        text_[length_ + 1] = pair[1];
        length_ += 2;
    }

    void AppendLong(std::int32_t value);

    char text_[Room]; // [0, length_) is set
    std::size_t length_ = 0;
};

PlainText PlainTextOf(const Time& time);
PlainText PlainTextOf(const Date& date);

// Leaves fill and width as the number by number writing of a text form does.
void LeaveAsAfterATextForm(std::ostream& out);

// Writes text as the whole text form, leaving the stream as the number by
// number writing does.
std::ostream& WritePlainText(std::ostream& out, const PlainText& text);

} // namespace brindle::lib
