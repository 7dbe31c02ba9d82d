#pragma once

#include "calendar/date.h"

namespace brindle::lib {

// The bounds of every drawn date: 1 January and 31 December 2019.
extern const Date FirstDate;
extern const Date LastDate;

} // namespace brindle::lib
