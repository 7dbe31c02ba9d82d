// Identifiers: the rule a client's text must pass, and the colour pool that
// drawn ones come from.
#pragma once

#include "core/owned_text.h"

namespace brindle::lib {

// Characters a client identifier may not contain.
inline constexpr char IdForbidden[] = "'.,/\\&0123456789";

// Two words split by exactly one space, neither first nor last; each word
// starting with a capital A to Z (whatever the locale); no IdForbidden
// character anywhere.
bool IsValidClientId(const char* text);

// A fresh copy of a client identifier; fails with "Illegal item ID" when the
// text breaks the rule.
OwnedText CopyClientId(const char* text);

// Fills ColorPool from "Colors.txt" in the current directory unless it
// already holds names, and points NameDistribution at its drawable names.
void LoadColors();

} // namespace brindle::lib
