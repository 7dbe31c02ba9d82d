// The fixed rules of the texts items carry, for the library, its tools and
// clients alike: what makes a two-word identifier, and the month texts of
// the date records.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_ITEM_TEXTS_HPP)
#define BRINDLE_ITEM_TEXTS_HPP

#include <string_view>

namespace brindle {

// A capital A to Z, judged by the byte alone as the "C" locale does, whatever
// locale is set: no byte above 127 is a capital.
constexpr bool IsCapitalLetter(char letter) noexcept { return letter >= 'A' && letter <= 'Z'; }

// Two words split by exactly one space, each starting with a capital A to Z:
// the names identifiers are drawn from. Other characters may follow the
// initials (a client's own identifier also has none of ' . , / \ & or a digit).
constexpr bool IsTwoWordName(std::string_view name) noexcept {
    const std::size_t space = name.find(' ');
    return space != std::string_view::npos && space == name.rfind(' ') && space + 1 < name.size() &&
           IsCapitalLetter(name.front()) && IsCapitalLetter(name[space + 1]);
}

// AbbrDate's Month ("Jan" ... "Dec") and NameDate's Month ("January" ...
// "December") for months 1 to 12, NUL-filled to their sizes.
inline constexpr char MonthAbbreviations[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
inline constexpr char MonthNamesInFull[12][12] = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

} // namespace brindle

#endif
