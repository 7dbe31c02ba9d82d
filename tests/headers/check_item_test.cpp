// brindle::CheckItem on records made by hand: what the library writes passes,
// and each broken rule is named with the item.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "brindle/check.hpp"

namespace brindle::testing {
namespace {

// The checker only reads; the records below point at literals.
char* Text(const char* text) { return const_cast<char*>(text); }

// Meets the Id rules: two words joined by one space, each starting with a capital. Cases about the
// third field use it, so that field is the only thing left to be at fault, and its text turns up
// in the problems they expect.
const char* const Id = "Cyan Rose";

// An item of type ItemT with this Id and third field.
template <class ItemT, class Third>
CheckReport ItemOf(const char* id, Third third) {
    // The second member is 0 whatever ItemT is, though hand-made items further down put the type
    // number there. The sound cases expect no problem with it, so these tests hold CheckItem to
    // not judging that member.
    const ItemT item{Text(id), 0, third, nullptr};
    // The overload taking a typed pointer picks its rules from ItemT, so no type number is passed.
    // ByTypeNumber covers the other overload.
    return CheckItem(&item);
}

// One row of a table: a label for failure messages, a check still to be run, and the exact text it
// must report.
struct Case {
    const char* what;
    // Runs only when ExpectCases calls it. Rows that capture by reference therefore need their
    // records to outlive that call, which is why the records are locals of the test and not of the
    // row.
    std::function<CheckReport()> check;
    std::string problem; // empty: the item is sound
};

// Compares whole problem texts, so a change in the checker's wording, quoting or order of rules
// shows up here as a failure.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const CheckReport report = c.check();
        EXPECT_EQ(report.problem, c.problem) << c.what;
        // A report tells success in three ways: an empty problem, its conversion to bool, and ok.
        // The three must agree for sound and broken items alike.
        EXPECT_EQ(static_cast<bool>(report), c.problem.empty()) << c.what;
        EXPECT_EQ(report.ok, c.problem.empty()) << c.what;
    }
}

TEST(CheckItem, PassesWhatTheLibraryWritesAndWhatAClientMayName) {
    ClockTime midnight{0, 0, 0};
    // 2000 is divisible by 100 but also by 400, so it is a leap year and the 29th is sound. The
    // counterpart is 1900 in the next test, where the same day is refused.
    NumDate leapDay{29, 2, 2000};
    // An AbbrDate holds its month's characters in itself, so a literal can initialise it. A
    // NameDate holds a pointer to char and needs Text() around the literal.
    AbbrDate may{31, "May", 2019};
    NameDate september{30, Text("September"), 2019};
    ExpectCases({
        {"earliest time", [] { return ItemOf<Item1>(Id, Text("00:00:00")); }, ""},
        {"latest time", [] { return ItemOf<Item1>(Id, Text("23:59:59")); }, ""},
        {"other characters in the words",
         [] {
             // Only the first letter of each word has to be a capital; the apostrophe and the
             // second capital inside "O'Hara" are accepted.
             return ItemOf<Item3>("O'Hara Red", ClockTime{7, 5, 9});
         },
         ""},
        {"a hyphenated client word",
         [] {
             // The hyphen does not split words: "Navy-blue" counts as one, so its small b is not
             // an initial and the space after it is the only one.
             return ItemOf<Item3>("Navy-blue Sky", ClockTime{7, 5, 9});
         },
         ""},
        {"owned clock", [&] { return ItemOf<Item2>(Id, &midnight); }, ""},
        {"date text of 2019", [] { return ItemOf<Item4>(Id, Text("05-03-2019")); }, ""},
        {"date text of year 0", [] { return ItemOf<Item4>(Id, Text("29-02-0")); }, ""},
        {"date text of a four-digit year", [] { return ItemOf<Item4>(Id, Text("31-12-9999")); }, ""},
        {"leap day of a year divisible by 400", [&] { return ItemOf<Item5>(Id, &leapDay); }, ""},
        {"leap day of year 0",
         [] {
             // Year 0 is the lowest year accepted. Being divisible by 400 it has a 29 February,
             // the same answer the text form "29-02-0" gets above.
             return ItemOf<Item6>(Id, NumDate{29, 2, 0});
         },
         ""},
        {"abbreviated month", [&] { return ItemOf<Item7>(Id, &may); }, ""},
        {"abbreviated month in place",
         [] {
             return ItemOf<Item8>(Id, AbbrDate{1, "Dec", 2019});
         },
         ""},
        {"month name", [&] { return ItemOf<Item9>(Id, &september); }, ""},
        {"month name in place",
         [] {
             return ItemOf<Item10>(Id, NameDate{1, Text("January"), 2019});
         },
         ""},
    });
}

// Each row breaks one rule, apart from "Id before third field": there both the Id and the null
// Clock are wrong, and the Id must be the one named. Values lie just past a limit where there is
// one, such as hour 24, minute 60 or month 13.
TEST(CheckItem, NamesTheFirstBrokenRule) {
    ClockTime badMinute{12, 60, 0};
    NumDate badMonth{1, 13, 2019};
    AbbrDate lowerCase{1, "may", 2019};
    // Four characters and no NUL among them. The problem expected for it quotes "MayX" and nothing
    // after it, so the check may not rely on a terminator.
    AbbrDate noEnd{1, {'M', 'a', 'y', 'X'}, 2019};
    NameDate noMonth{1, nullptr, 2019};
    // The problem expected for this name quotes only "janu" and then dots. Four bytes are what
    // even the shortest name, "May", takes with its NUL, so that many can be read before anything
    // is known about the name.
    NameDate lowerName{1, Text("january"), 2019};
    // The start shared by many expected problems: the item's type, then its Id in quotes. With a
    // null Id there is nothing to quote, and the problem starts with plain "Item3: ".
    const std::string item1 = "Item1 \"Cyan Rose\": ";
    const std::string item3 = "Item3 \"Cyan Rose\": ";
    // The rows about Ids pass ClockTime{}, which is midnight and sound, so the Id alone decides
    // what they report.
    ExpectCases({
        {"null Id", [] { return ItemOf<Item3>(nullptr, ClockTime{}); }, "Item3: Id is null"},
        {"lower-case initial", [] { return ItemOf<Item3>("cyan Rose", ClockTime{}); },
         "Item3 \"cyan Rose\": Id does not start with a capital A to Z"},
        {"space first", [] { return ItemOf<Item3>(" Cyan", ClockTime{}); },
         "Item3 \" Cyan\": Id does not start with a capital A to Z"},
        {"one word", [] { return ItemOf<Item3>("CyanRose", ClockTime{}); },
         "Item3 \"CyanRose\": Id has no space between two words"},
        {"two spaces", [] { return ItemOf<Item3>("Cyan  Rose", ClockTime{}); },
         "Item3 \"Cyan  Rose\": Id has more than one space"},
        {"second word small", [] { return ItemOf<Item3>("Cyan rose", ClockTime{}); },
         "Item3 \"Cyan rose\": second word of Id does not start with a capital A to Z"},
        {"empty second word", [] { return ItemOf<Item3>("Cyan ", ClockTime{}); },
         "Item3 \"Cyan \": second word of Id does not start with a capital A to Z"},
        {"bytes outside ASCII are escaped", [] { return ItemOf<Item3>("\xC3\x89mile Zola", ClockTime{}); },
         "Item3 \"\\xC3\\x89mile Zola\": Id does not start with a capital A to Z"},
        {"Id before third field", [] { return ItemOf<Item1>("cyan Rose", nullptr); },
         "Item1 \"cyan Rose\": Id does not start with a capital A to Z"},

        {"null clock text", [] { return ItemOf<Item1>(Id, nullptr); }, item1 + "Clock is null"},
        {"one-digit hour", [] { return ItemOf<Item1>(Id, Text("7:05:09")); },
         item1 + "Clock: \"7:05:09\" is not written hh:mm:ss"},
        {"trailing space", [] { return ItemOf<Item1>(Id, Text("07:05:09 ")); },
         item1 + "Clock: \"07:05:09 \"... is too long for hh:mm:ss"},
        {"dots", [] { return ItemOf<Item1>(Id, Text("07.05.09")); },
         item1 + "Clock: \"07.05.09\" is not written hh:mm:ss"},
        {"hour 24", [] { return ItemOf<Item1>(Id, Text("24:00:00")); },
         item1 + "Clock: \"24:00:00\": hour 24 is not 0 to 23"},
        {"null ClockTime", [] { return ItemOf<Item2>(Id, nullptr); }, "Item2 \"Cyan Rose\": Clock is null"},
        {"minute 60", [&] { return ItemOf<Item2>(Id, &badMinute); },
         "Item2 \"Cyan Rose\": Clock: minute 60 is not 0 to 59"},
        {"second -1",
         [] {
             // A negative number is refused by the same range message as one that is too large.
             return ItemOf<Item3>(Id, ClockTime{12, 0, -1});
         },
         item3 + "Clock: second -1 is not 0 to 59"},

        {"no leap day in 2019", [] { return ItemOf<Item4>(Id, Text("29-02-2019")); },
         "Item4 \"Cyan Rose\": Calendar: \"29-02-2019\": day 29 is not a day of month 2 of 2019"},
        {"31 April", [] { return ItemOf<Item4>(Id, Text("31-04-2019")); },
         "Item4 \"Cyan Rose\": Calendar: \"31-04-2019\": day 31 is not a day of month 4 of 2019"},
        {"year with a leading zero", [] { return ItemOf<Item4>(Id, Text("05-03-02019")); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-02019\"... is not written dd-mm-year"},
        {"one-digit day", [] { return ItemOf<Item4>(Id, Text("5-03-2019")); },
         "Item4 \"Cyan Rose\": Calendar: \"5-03-2019\" is not written dd-mm-year"},
        {"no year", [] { return ItemOf<Item4>(Id, Text("05-03-")); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-\" is not written dd-mm-year"},
        {"signed year", [] { return ItemOf<Item4>(Id, Text("05-03-+2019")); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-+2019\"... is not written dd-mm-year"},
        {"year of five digits", [] { return ItemOf<Item4>(Id, Text("31-12-12345")); },
         "Item4 \"Cyan Rose\": Calendar: \"31-12-12345\"... is too long for dd-mm-year"},
        {"null date text", [] { return ItemOf<Item4>(Id, nullptr); }, "Item4 \"Cyan Rose\": Calendar is null"},
        {"month 13", [&] { return ItemOf<Item5>(Id, &badMonth); },
         "Item5 \"Cyan Rose\": Calendar: month 13 is not 1 to 12"},
        {"29 February 1900",
         [] {
             // 1900 is divisible by 100 but not by 400, so its February has 28 days and day 29 is
             // refused.
             return ItemOf<Item6>(Id, NumDate{29, 2, 1900});
         },
         "Item6 \"Cyan Rose\": Calendar: day 29 is not a day of month 2 of 1900"},
        {"year -1",
         [] {
             // Day and month are sound here, which leaves the year as the only fault. Year 0
             // passes in the test above, so -1 is the first value refused.
             return ItemOf<Item6>(Id, NumDate{1, 1, -1});
         },
         "Item6 \"Cyan Rose\": Calendar: year -1 is below 0"},
        {"abbreviation in lower case", [&] { return ItemOf<Item7>(Id, &lowerCase); },
         "Item7 \"Cyan Rose\": Calendar: month \"may\" is not one of \"Jan\" ... \"Dec\""},
        {"abbreviation without its NUL", [&] { return ItemOf<Item7>(Id, &noEnd); },
         "Item7 \"Cyan Rose\": Calendar: month \"MayX\" is not one of \"Jan\" ... \"Dec\""},
        {"day of the abbreviated month",
         [] {
             // The month's text has to be turned into its number before the day can be judged:
             // "Jun" is month 6, which has 30 days, and the problem gives that number.
             return ItemOf<Item8>(Id, AbbrDate{31, "Jun", 2019});
         },
         "Item8 \"Cyan Rose\": Calendar: day 31 is not a day of month 6 of 2019"},
        {"null NameDate", [] { return ItemOf<Item9>(Id, nullptr); }, "Item9 \"Cyan Rose\": Calendar is null"},
        {"null month name", [&] { return ItemOf<Item9>(Id, &noMonth); },
         "Item9 \"Cyan Rose\": Calendar: Month is null"},
        {"month name in lower case", [&] { return ItemOf<Item9>(Id, &lowerName); },
         "Item9 \"Cyan Rose\": Calendar: month \"janu\"... is not one of \"January\" ... \"December\""},
        {"day of the named month",
         [] {
             return ItemOf<Item10>(Id, NameDate{31, Text("September"), 2019});
         },
         "Item10 \"Cyan Rose\": Calendar: day 31 is not a day of month 9 of 2019"},
    });
}

// A block that ends where the memory after it is not mapped: a read past
// it crashes the check, with or without AddressSanitizer. get() is null
// where no such block could be made.
class GuardedBlock {
public:
    // Maps two pages, closes the second and puts the characters at the very end of the first. With
    // pages of 4096 bytes, "Mayx" starts at offset 4092, its x is at 4095, and reading offset 4096
    // faults. The characters must fit in one page; no NUL is added after them.
    explicit GuardedBlock(const std::string& characters) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* const pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with MAP_FAILED, which is not a null pointer. Returning here leaves
        // pages_ and text_ null, so get() says there is no block and the destructor has nothing to
        // unmap.
        if (pages == MAP_FAILED) return;
        // Stored before mprotect is tried, so that the destructor still unmaps the pages if that
        // call fails.
        pages_ = static_cast<char*>(pages);
        size_ = 2 * page;
        if (mprotect(pages_ + page, page, PROT_NONE) != 0) return; // no guard page: no block
        // The start is counted back from the page boundary, so blocks of different lengths all end
        // exactly where the closed page begins.
        text_ = pages_ + page - characters.size();
        std::copy(characters.begin(), characters.end(), text_);
    }
    ~GuardedBlock() {
        if (pages_ != nullptr) munmap(pages_, size_);
    }
    // The object owns its mapping; a copy would unmap the same pages a second time.
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    char* get() const { return text_; }

private:
    char* pages_ = nullptr;
    // The length of the whole mapping, closed page included, because munmap has to give back both.
    std::size_t size_ = 0;
    // Set last, once the closed page is in place, so a non-null value means that the guard works.
    char* text_ = nullptr;
};

// The library's blocks of a clock text, a date text of 2019 and month names,
// each with its NUL overwritten: none is read past its block.
TEST(CheckItem, ReadsNoTextPastTheLibrarysBlock) {
    // Nine characters, the size of "07:05:09" with its NUL. The X sits where the NUL belongs, so
    // the check may look at it, but one byte more faults.
    const GuardedBlock clock("07:05:09X");  // "07:05:09"
    const GuardedBlock date("05-03-20190"); // "05-03-2019"
    const GuardedBlock may("Mayx");         // "May"
    // The first four letters are a complete month name. Only the fifth byte, an s where the NUL
    // should be, shows that the text is something else, and it is also the last byte that can be
    // read.
    const GuardedBlock june("Junes");       // "June"
    const GuardedBlock september("Septembers");
    // Stops the test if a block could not be made. A null text would otherwise be reported as a
    // null field, and the rows below would fail for the wrong reason.
    for (const GuardedBlock* block : {&clock, &date, &may, &june, &september})
        ASSERT_NE(block->get(), nullptr) << "no block with a guard page after it";
    // Item9 holds its date by pointer, so this one has to live in the test. The Item10 rows build
    // theirs in place.
    NameDate owned{1, september.get(), 2019};
    const std::string names = " \"January\" ... \"December\"";
    ExpectCases({
        {"clock text", [&] { return ItemOf<Item1>(Id, clock.get()); },
         "Item1 \"Cyan Rose\": Clock: \"07:05:09X\"... is too long for hh:mm:ss"},
        {"date text", [&] { return ItemOf<Item4>(Id, date.get()); },
         "Item4 \"Cyan Rose\": Calendar: \"05-03-20190\"... is too long for dd-mm-year"},
        {"shortest month name",
         [&] {
             return ItemOf<Item10>(Id, NameDate{1, may.get(), 2019});
         },
         "Item10 \"Cyan Rose\": Calendar: month \"Mayx\"... is not one of" + names},
        {"a month name that begins another",
         [&] {
             return ItemOf<Item10>(Id, NameDate{1, june.get(), 2019});
         },
         "Item10 \"Cyan Rose\": Calendar: month \"Junes\"... is not one of" + names},
        {"longest month name", [&] { return ItemOf<Item9>(Id, &owned); },
         "Item9 \"Cyan Rose\": Calendar: month \"Septembers\"... is too long for" + names},
    });
}

// The overload for callers who hold a number and an untyped pointer. The number selects the item
// type, so it must match the record; a number outside 1 to 10 is reported as such instead of the
// item being read by some type's rules.
TEST(CheckItem, ByTypeNumber) {
    ClockTime clock{7, 5, 9};
    const Item2 item{Text(Id), 2, &clock, nullptr};
    EXPECT_TRUE(CheckItem(2, &item));
    // A null item of a known type is a problem too, named without an Id.
    EXPECT_EQ(CheckItem(3, nullptr).problem, "Item3 is null");
    EXPECT_EQ(CheckItem(0, &item).problem, "unknown item type 0 (item types are 1 to 10)");
    EXPECT_EQ(CheckItem(11, &item).problem, "unknown item type 11 (item types are 1 to 10)");
}

TEST(CheckItem, OwnedPartsAreNotShared) {
    char shared[] = "Cyan Rose";
    // One array serves as both Id and Month. "Cyan Rose" is no month name either, yet the sharing
    // is what must be reported, so it is looked for before the month's text is judged.
    const Item10 item{shared, 10, {1, shared, 2019}, nullptr};
    EXPECT_EQ(CheckItem(&item).problem,
              "Item10 \"Cyan Rose\": Calendar's Month text is also held by another part of what is checked");
}

} // namespace
} // namespace brindle::testing
