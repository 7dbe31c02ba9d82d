// The colour list the client tests put in place: enough different two-word
// names for the largest structure, written with Windows line ends, and a
// few lines that must never become identifiers.
#pragma once

#include <set>
#include <string>

namespace brindle::client_test {

// The content of "Colors.txt".
std::string FixtureColors();

// The names in it that identifiers are drawn from, exactly as they must
// appear in an item's Id.
const std::set<std::string>& FixtureNames();

} // namespace brindle::client_test
