// What the sweeps expect of the library once an allocation failure is over,
// over the colour list they all use.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace brindle::testing {

// The colour list: CR LF and LF line ends, an empty line, names too short
// and too long for a string's own buffer, and names no identifier is drawn
// from (one word, two spaces).
extern const char SweepColors[];
inline constexpr std::size_t SweepColorCount = 22; // non-empty lines

// Its names an identifier can be drawn from, in file order.
const std::vector<std::string>& SweepDrawable();

// A client identifier every item type accepts.
inline constexpr char ClientId[] = "Navy-blue Sky";

// The first use of the library and of every item type, so that what stays
// with the process (the colour pool above all) is in place before the
// allocations of a call are counted.
void StartLibraryForCounting();

// Every call works and prints nothing: each item type takes ClientId exactly,
// every drawable name is drawn, structures of every kind are whole.
void ExpectLibraryWorksInFull();

// The colour pool holds the whole list.
void ExpectPoolWhole();

} // namespace brindle::testing
