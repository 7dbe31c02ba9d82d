// The text forms come out as their number by number definition gives them
// on the library's text stream, in every state it is in when a value is
// written.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>

#include "calendar/date.h"
#include "calendar/time.h"

namespace brindle::lib {
namespace {

void ReferenceText(std::ostream& out, const Time& time) {
    out << std::setfill('0') << std::setw(2) << time.GetHour() << ':' << std::setfill('0') << std::setw(2)
        << time.GetMin() << ':' << std::setfill('0') << std::setw(2) << time.GetSec();
}

void ReferenceText(std::ostream& out, const Date& date) {
    out << std::setfill('0') << std::setw(2) << date.GetDay() << '-' << std::setfill('0') << std::setw(2)
        << date.GetMonth() << '-' << date.GetYear();
}

// The states the library's text stream is in when a value is written: new,
// and after values (its fill stays '0').
const struct {
    const char* stream;
    std::function<void(std::ostream&)> prepare;
} Streams[] = {
    {"new", [](std::ostream&) {}},
    {"after a value", [](std::ostream& out) { out << std::setfill('0') << std::setw(0); }},
};

template <class Value>
void ExpectTextAsDefined(const Value& value) {
    for (const auto& s : Streams) {
        std::ostringstream expected, got;
        s.prepare(expected);
        s.prepare(got);
        ReferenceText(expected, value);
        got << value;
        EXPECT_EQ(got.str(), expected.str()) << s.stream;
        EXPECT_EQ(got.fill(), expected.fill()) << s.stream;
        EXPECT_EQ(got.width(), expected.width()) << s.stream;
        EXPECT_EQ(got.rdstate(), expected.rdstate()) << s.stream;
    }
}

TEST(TextForm, TimeOnEveryKindOfStream) {
    for (const Time& time : {Time(0, 0, 0), Time(7, 5, 9), Time(23, 59, 59)}) ExpectTextAsDefined(time);
}

TEST(TextForm, DateOnEveryKindOfStream) {
    // Years of every length the plain text puts together its own way.
    for (const Date& date : {Date(1, 1, 0), Date(9, 9, 9), Date(10, 10, 10), Date(1, 1, 99), Date(1, 1, 100),
                             Date(1, 1, 999), Date(1, 1, 1000), Date(5, 3, 2019), Date(31, 12, 9999), Date(1, 1, 10000),
                             Date(31, 12, 12345), Date(28, 2, 2147483647)}) {
        ExpectTextAsDefined(date);
    }
}

} // namespace
} // namespace brindle::lib
