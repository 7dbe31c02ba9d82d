// The times of day and dates items carry, as brindle/check.hpp judges them:
// in numbers, and in the texts the library writes.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CHECK_VALUES_HPP)
#define BRINDLE_DETAIL_CHECK_VALUES_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "brindle/detail/calendar_rules.hpp"
#include "brindle/detail/check_text.hpp"
#include "brindle/item_texts.hpp"

namespace brindle::detail::check {

// Empty when the time of day is valid, else what is wrong with it.
inline std::string TimeProblem(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    if (hour < 0 || hour > 23) return "hour " + Number(hour) + " is not 0 to 23";
    if (minute < 0 || minute > 59) return "minute " + Number(minute) + " is not 0 to 59";
    if (second < 0 || second > 59) return "second " + Number(second) + " is not 0 to 59";
    return {};
}

// Empty when the date is a real day of the Gregorian calendar in a year
// from 0 on, else what is wrong with it.
inline std::string DateProblem(std::int32_t day, std::int32_t month, std::int32_t year) {
    if (year < 0) return "year " + Number(year) + " is below 0";
    if (month < 1 || month > 12) return "month " + Number(month) + " is not 1 to 12";
    if (day < 1 || day > DaysInMonth(month, year)) {
        return "day " + Number(day) + " is not a day of month " + Number(month) + " of " + Number(year);
    }
    return {};
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text read up to its NUL, or as far as a reader may go without it.
struct BoundedText {
    std::string_view read;
    bool whole; // read up to its NUL
};

// The text at text, read so that one the library made, whose NUL was
// overwritten, is not followed past its block: every character within the
// first assured (each block the library makes for the field holds that
// many), and beyond them only while what was read begins a valid text of
// the field (begins(read) says whether it does).
template <class Begins>
BoundedText ReadBounded(const char* text, std::size_t assured, Begins&& begins) {
    for (std::size_t k = 0;; ++k) {
        const std::string_view read(text, k);
        if (k >= assured && !begins(read)) return {read, false};
        if (text[k] == '\0') return {read, true};
    }
}

// What is said of a text read without its NUL, showing what was read.
inline std::string TooLong(std::string_view read, const std::string& form) {
    return Quoted(read) + "... is too long for " + form;
}

// The longest texts the library writes: "hh:mm:ss", "dd-mm-yyyy" (a year of
// up to four digits), the longest month name. Their blocks hold one more.
inline constexpr std::size_t ClockTextLongest = 8;
inline constexpr std::size_t DateTextLongest = 10;
// The length of the longest full month name, or of the shortest.
constexpr std::size_t MonthNameLength(bool longest) {
    std::size_t kept = std::char_traits<char>::length(MonthNamesInFull[0]);
    for (const auto& name : MonthNamesInFull) {
        const std::size_t length = std::char_traits<char>::length(name);
        kept = longest ? std::max(kept, length) : std::min(kept, length);
    }
    return kept;
}
constexpr std::size_t LongestMonthName() { return MonthNameLength(true); }
constexpr std::size_t ShortestMonthName() { return MonthNameLength(false); }

inline bool NeverLonger(std::string_view) { return false; }

// Whether read begins one of the full month names.
inline bool BeginsMonthName(std::string_view read) {
    for (const auto& name : MonthNamesInFull) {
        if (std::string_view(name).substr(0, read.size()) == read) return true;
    }
    return false;
}

inline int TwoDigits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }

// "hh:mm:ss" of a valid time of day, exactly.
inline std::string ClockTextProblem(const char* text) {
    const std::string_view form = "00:00:00";
    const BoundedText read = ReadBounded(text, ClockTextLongest + 1, NeverLonger);
    if (!read.whole) return TooLong(read.read, "hh:mm:ss");
    const std::string_view given = read.read;
    bool written = given.size() == form.size();
    for (std::size_t k = 0; written && k < form.size(); ++k) {
        written = form[k] == ':' ? given[k] == ':' : IsDigit(given[k]);
    }
    if (!written) return Quoted(given) + " is not written hh:mm:ss";
    const std::string wrong = TimeProblem(TwoDigits(text), TwoDigits(text + 3), TwoDigits(text + 6));
    return wrong.empty() ? wrong : Quoted(given) + ": " + wrong;
}

// "dd-mm-" and the year (up to four digits) in plain decimal without leading
// zeros, of a valid date, exactly.
inline std::string DateTextProblem(const char* text) {
    const BoundedText read = ReadBounded(text, DateTextLongest + 1, NeverLonger);
    const std::string_view given = read.read;
    bool written = given.size() >= 7 && IsDigit(given[0]) && IsDigit(given[1]) && given[2] == '-' &&
                   IsDigit(given[3]) && IsDigit(given[4]) && given[5] == '-';
    const std::string_view yearText = written ? given.substr(6) : std::string_view();
    written = written && (yearText[0] != '0' || yearText.size() == 1);
    std::int32_t year = 0;
    for (std::size_t k = 0; written && k < yearText.size(); ++k) {
        written = IsDigit(yearText[k]);
        year = year * 10 + (yearText[k] - '0');
    }
    if (!read.whole) return written ? TooLong(given, "dd-mm-year") : Quoted(given) + "... is not written dd-mm-year";
    if (!written) return Quoted(given) + " is not written dd-mm-year";
    const std::string wrong = DateProblem(TwoDigits(text), TwoDigits(text + 3), year);
    return wrong.empty() ? wrong : Quoted(given) + ": " + wrong;
}

// The month number of an abbreviation in its four characters, or 0.
inline int MonthOfAbbr(const char (&month)[4]) {
    for (int k = 0; k < 12; ++k) {
        if (std::memcmp(month, MonthAbbreviations[k], sizeof month) == 0) return k + 1;
    }
    return 0;
}

// The month number of a full name, or 0.
inline int MonthOfName(std::string_view month) {
    for (int k = 0; k < 12; ++k) {
        if (month == MonthNamesInFull[k]) return k + 1;
    }
    return 0;
}

} // namespace brindle::detail::check

#endif
