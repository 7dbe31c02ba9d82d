// brindle::CheckItem on records made by hand: what the library writes passes,
// and each broken rule is named with the item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brindle/check.hpp"

namespace brindle::testing {
namespace {

// The checker only reads; the records below point at literals.
char* Text(const char* text) { return const_cast<char*>(text); }

// Two capitalised words with one space between them: this Id passes, so a case that breaks another
// field is reported for that field.
const char* const Id = "Cyan Rose";

// Each helper builds one item whose type number matches its struct and whose last field is null,
// so nothing but the arguments can break a rule. The item is gone once the helper returns; the
// tests read only the report.
CheckReport Item1Of(const char* id, const char* clock) {
    const Item1 item{Text(id), 1, Text(clock), nullptr};
    return CheckItem(&item);
}
// Item2 keeps a pointer, so the caller's ClockTime must live through the call. A null is passed on
// and reported as "Clock is null".
CheckReport Item2Of(ClockTime* clock) {
    const Item2 item{Text(Id), 2, clock, nullptr};
    return CheckItem(&item);
}
// The clock lies in the item itself and cannot be null. The Id cases pass {} for it, which is
// 00:00:00 and sound, so the Id alone decides their result.
CheckReport Item3Of(const char* id, ClockTime clock) {
    const Item3 item{Text(id), 3, clock, nullptr};
    return CheckItem(&item);
}
// Takes the date as text, so its form is checked as well as its value: "5-03-2019" fails for the
// one-digit day, "31-04-2019" because April has 30 days.
CheckReport Item4Of(const char* calendar) {
    const Item4 item{Text(Id), 4, Text(calendar), nullptr};
    return CheckItem(&item);
}
CheckReport Item5Of(NumDate* calendar) {
    const Item5 item{Text(Id), 5, calendar, nullptr};
    return CheckItem(&item);
}
CheckReport Item6Of(NumDate calendar) {
    const Item6 item{Text(Id), 6, calendar, nullptr};
    return CheckItem(&item);
}
CheckReport Item7Of(AbbrDate* calendar) {
    const Item7 item{Text(Id), 7, calendar, nullptr};
    return CheckItem(&item);
}
CheckReport Item8Of(AbbrDate calendar) {
    const Item8 item{Text(Id), 8, calendar, nullptr};
    return CheckItem(&item);
}
// Two pointers can be null here, the record and the Month inside it, and each has its own message:
// "Calendar is null" and "Calendar: Month is null".
CheckReport Item9Of(NameDate* calendar) {
    const Item9 item{Text(Id), 9, calendar, nullptr};
    return CheckItem(&item);
}
CheckReport Item10Of(NameDate calendar) {
    const Item10 item{Text(Id), 10, calendar, nullptr};
    return CheckItem(&item);
}

// One row of a table. The check is a function, run by ExpectCases and not while the table is
// built, so a lambda may refer to the test's local records as long as they outlive that call.
struct Case {
    const char* what;
    std::function<CheckReport()> check;
    std::string problem; // empty: the item is sound
};

// Compares the whole problem text and requires both the report's conversion to bool and its ok to
// agree with it. EXPECT lets the remaining rows run after a mismatch, and the label tells which
// row failed.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const CheckReport report = c.check();
        EXPECT_EQ(report.problem, c.problem) << c.what;
        EXPECT_EQ(static_cast<bool>(report), c.problem.empty()) << c.what;
        EXPECT_EQ(report.ok, c.problem.empty()) << c.what;
    }
}

TEST(CheckItem, PassesWhatTheLibraryWritesAndWhatAClientMayName) {
    ClockTime midnight{0, 0, 0};
    NumDate leapDay{29, 2, 2000};
    AbbrDate may{31, "May", 2019};
    NameDate september{30, Text("September"), 2019};
    ExpectCases({
        {"earliest time", [] { return Item1Of(Id, "00:00:00"); }, ""},
        {"latest time", [] { return Item1Of(Id, "23:59:59"); }, ""},
        {"other characters in the words",
         [] {
             // The checker is looser than IsValidClientId, which refuses this text for its
             // apostrophe.
             return Item3Of("O'Hara Red", {7, 5, 9});
         },
         ""},
        {"a hyphenated client word",
         [] {
             return Item3Of("Navy-blue Sky", {7, 5, 9});
         },
         ""},
        {"owned clock", [&] { return Item2Of(&midnight); }, ""},
        {"date text of 2019", [] { return Item4Of("05-03-2019"); }, ""},
        {"date text of year 0", [] { return Item4Of("29-02-0"); }, ""},
        {"date text of a five-digit year", [] { return Item4Of("31-12-12345"); }, ""},
        {"leap day of a year divisible by 400", [&] { return Item5Of(&leapDay); }, ""},
        {"leap day of year 0",
         [] {
             // Year 0 is the lowest year accepted and counts as a leap year, since 0 is divisible
             // by 400.
             return Item6Of({29, 2, 0});
         },
         ""},
        {"abbreviated month", [&] { return Item7Of(&may); }, ""},
        {"abbreviated month in place",
         [] {
             return Item8Of({1, "Dec", 2019});
         },
         ""},
        {"month name", [&] { return Item9Of(&september); }, ""},
        {"month name in place",
         [] {
             return Item10Of({1, Text("January"), 2019});
         },
         ""},
    });
}

// The order of the checks shows where two rules are broken at once: with Id "cyan Rose" and a null
// clock, the report names the Id.
TEST(CheckItem, NamesTheFirstBrokenRule) {
    ClockTime badMinute{12, 60, 0};
    NumDate badMonth{1, 13, 2019};
    AbbrDate lowerCase{1, "may", 2019};
    // All four characters are taken and no NUL follows, so the checker has to stop at the array's
    // end: the expected message quotes "MayX" and nothing after it.
    AbbrDate noEnd{1, {'M', 'a', 'y', 'X'}, 2019};
    NameDate noMonth{1, nullptr, 2019};
    NameDate lowerName{1, Text("january"), 2019};
    // A message begins with the struct's name and the Id in quotes. With a null Id the quoted part
    // is left out, as in "Item3: Id is null".
    const std::string item1 = "Item1 \"Cyan Rose\": ";
    const std::string item3 = "Item3 \"Cyan Rose\": ";
    // Among the date texts, 2147483648 is 2^31, one more than a signed 32-bit year holds; it is
    // reported as badly written, not as a number out of range.
    ExpectCases({
        {"null Id", [] { return Item3Of(nullptr, {}); }, "Item3: Id is null"},
        {"lower-case initial", [] { return Item3Of("cyan Rose", {}); },
         "Item3 \"cyan Rose\": Id does not start with a capital A to Z"},
        {"space first", [] { return Item3Of(" Cyan", {}); },
         "Item3 \" Cyan\": Id does not start with a capital A to Z"},
        {"one word", [] { return Item3Of("CyanRose", {}); }, "Item3 \"CyanRose\": Id has no space between two words"},
        {"two spaces", [] { return Item3Of("Cyan  Rose", {}); }, "Item3 \"Cyan  Rose\": Id has more than one space"},
        {"second word small", [] { return Item3Of("Cyan rose", {}); },
         "Item3 \"Cyan rose\": second word of Id does not start with a capital A to Z"},
        {"empty second word", [] { return Item3Of("Cyan ", {}); },
         "Item3 \"Cyan \": second word of Id does not start with a capital A to Z"},
        {"bytes outside ASCII are escaped", [] { return Item3Of("\xC3\x89mile Zola", {}); },
         "Item3 \"\\xC3\\x89mile Zola\": Id does not start with a capital A to Z"},
        {"Id before third field", [] { return Item1Of("cyan Rose", nullptr); },
         "Item1 \"cyan Rose\": Id does not start with a capital A to Z"},

        {"null clock text", [] { return Item1Of(Id, nullptr); }, item1 + "Clock is null"},
        {"one-digit hour", [] { return Item1Of(Id, "7:05:09"); }, item1 + "Clock: \"7:05:09\" is not written hh:mm:ss"},
        {"trailing space", [] { return Item1Of(Id, "07:05:09 "); },
         item1 + "Clock: \"07:05:09 \" is not written hh:mm:ss"},
        {"dots", [] { return Item1Of(Id, "07.05.09"); }, item1 + "Clock: \"07.05.09\" is not written hh:mm:ss"},
        {"hour 24", [] { return Item1Of(Id, "24:00:00"); }, item1 + "Clock: \"24:00:00\": hour 24 is not 0 to 23"},
        {"null ClockTime", [] { return Item2Of(nullptr); }, "Item2 \"Cyan Rose\": Clock is null"},
        {"minute 60", [&] { return Item2Of(&badMinute); }, "Item2 \"Cyan Rose\": Clock: minute 60 is not 0 to 59"},
        {"second -1",
         [] {
             return Item3Of(Id, {12, 0, -1});
         },
         item3 + "Clock: second -1 is not 0 to 59"},

        {"no leap day in 2019", [] { return Item4Of("29-02-2019"); },
         "Item4 \"Cyan Rose\": Calendar: \"29-02-2019\": day 29 is not a day of month 2 of 2019"},
        {"31 April", [] { return Item4Of("31-04-2019"); },
         "Item4 \"Cyan Rose\": Calendar: \"31-04-2019\": day 31 is not a day of month 4 of 2019"},
        {"year with a leading zero", [] { return Item4Of("05-03-02019"); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-02019\" is not written dd-mm-year"},
        {"one-digit day", [] { return Item4Of("5-03-2019"); },
         "Item4 \"Cyan Rose\": Calendar: \"5-03-2019\" is not written dd-mm-year"},
        {"no year", [] { return Item4Of("05-03-"); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-\" is not written dd-mm-year"},
        {"signed year", [] { return Item4Of("05-03-+2019"); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-+2019\" is not written dd-mm-year"},
        {"year beyond 32 bits", [] { return Item4Of("05-03-2147483648"); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-2147483648\" is not written dd-mm-year"},
        {"null date text", [] { return Item4Of(nullptr); }, "Item4 \"Cyan Rose\": Calendar is null"},
        {"month 13", [&] { return Item5Of(&badMonth); }, "Item5 \"Cyan Rose\": Calendar: month 13 is not 1 to 12"},
        {"29 February 1900",
         [] {
             // 1900 is divisible by 100 but not by 400, so its February has 28 days.
             return Item6Of({29, 2, 1900});
         },
         "Item6 \"Cyan Rose\": Calendar: day 29 is not a day of month 2 of 1900"},
        {"year -1",
         [] {
             return Item6Of({1, 1, -1});
         },
         "Item6 \"Cyan Rose\": Calendar: year -1 is below 0"},
        {"abbreviation in lower case", [&] { return Item7Of(&lowerCase); },
         "Item7 \"Cyan Rose\": Calendar: month \"may\" is not one of \"Jan\" ... \"Dec\""},
        {"abbreviation without its NUL", [&] { return Item7Of(&noEnd); },
         "Item7 \"Cyan Rose\": Calendar: month \"MayX\" is not one of \"Jan\" ... \"Dec\""},
        {"day of the abbreviated month",
         [] {
             // June has 30 days. The month's name is turned into its number for this check, so the
             // message says month 6.
             return Item8Of({31, "Jun", 2019});
         },
         "Item8 \"Cyan Rose\": Calendar: day 31 is not a day of month 6 of 2019"},
        {"null NameDate", [] { return Item9Of(nullptr); }, "Item9 \"Cyan Rose\": Calendar is null"},
        {"null month name", [&] { return Item9Of(&noMonth); }, "Item9 \"Cyan Rose\": Calendar: Month is null"},
        {"month name in lower case", [&] { return Item9Of(&lowerName); },
         "Item9 \"Cyan Rose\": Calendar: month \"january\" is not one of \"January\" ... \"December\""},
        {"day of the named month",
         [] {
             return Item10Of({31, Text("September"), 2019});
         },
         "Item10 \"Cyan Rose\": Calendar: day 31 is not a day of month 9 of 2019"},
    });
}

// The overload for untyped pointers picks the struct from the number, so the number must match
// what the pointer refers to.
TEST(CheckItem, ByTypeNumber) {
    ClockTime clock{7, 5, 9};
    const Item2 item{Text(Id), 2, &clock, nullptr};
    EXPECT_TRUE(CheckItem(2, &item));
    EXPECT_EQ(CheckItem(3, nullptr).problem, "Item3 is null");
    EXPECT_EQ(CheckItem(0, &item).problem, "unknown item type 0 (item types are 1 to 10)");
    EXPECT_EQ(CheckItem(11, &item).problem, "unknown item type 11 (item types are 1 to 10)");
}

TEST(CheckItem, OwnedPartsAreNotShared) {
    // One array serves as both Id and Month, as if two owners held the same block.
    char shared[] = "Cyan Rose";
    // "Cyan Rose" is no month name either, yet the sharing is what gets reported: it is found
    // before the Month's text is judged.
    const Item10 item{shared, 10, {1, shared, 2019}, nullptr};
    EXPECT_EQ(CheckItem(&item).problem,
              "Item10 \"Cyan Rose\": Calendar's Month text is also held by another part of what is checked");
}

} // namespace
} // namespace brindle::testing
