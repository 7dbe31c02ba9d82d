// The text forms come out as their number by number definition gives them
// on every kind of stream, whichever way the library writes them.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <locale>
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

// Digits grouped by threes with a comma.
struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

const struct {
    const char* stream;
    std::function<void(std::ostream&)> prepare;
} Streams[] = {
    {"plain", [](std::ostream&) {}},
    {"width and fill set before", [](std::ostream& out) { out << std::setw(7) << std::setfill('*'); }},
    {"hexadecimal", [](std::ostream& out) { out << std::hex << std::uppercase; }},
    {"left adjusted", [](std::ostream& out) { out << std::left; }},
    {"internal adjusted with a plus", [](std::ostream& out) { out << std::internal << std::showpos; }},
    {"a plus sign", [](std::ostream& out) { out << std::showpos; }},
    {"grouped digits", [](std::ostream& out) { out.imbue(std::locale(std::locale::classic(), new Grouping)); }},
    {"failed", [](std::ostream& out) { out.setstate(std::ios::failbit); }},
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
    for (const Date& date : {Date(1, 1, 0), Date(5, 3, 2019), Date(31, 12, 12345), Date(28, 2, 2147483647)}) {
        ExpectTextAsDefined(date);
    }
}

} // namespace
} // namespace brindle::lib
