// Every process-wide object of the library, defined in one translation unit
// so that they are constructed at load in this order and destroyed at unload
// in the reverse one.
#include "core/process_state.h"

#include <limits>
#include <sstream>

#include "calendar/dates.h"
#include "calendar/local_bounds.h"
#include "calendar/local_days.h"
#include "calendar/local_times.h"
#include "calendar/local_zone.h"
#include "calendar/text_stream.h"

namespace brindle::lib {

Generator TheGenerator;
BlockMt19937 CodeEngine;
BlockMt19937 NameEngine;
std::uniform_int_distribution<std::int32_t> NameDistribution(0, std::numeric_limits<std::int32_t>::max());
NamePool ColorPool;

std::stringstream TextStream = NewTextStream();
const Date FirstDate(1, 1, 2019);
const Date LastDate(31, 12, 2019);
LocalBounds TimeDrawBounds(SecondsFromLocalTimes, true);
LocalBounds DateDrawBounds(SecondsOfDays, false);
LocalTimes DrawnLocalTimes(FirstDate, LastDate);
LocalZone FollowedZone;

bool Initialised = false;

} // namespace brindle::lib
