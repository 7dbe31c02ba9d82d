// Where the C library's zone data are not read: its zones change by yearly
// rules (the Windows C runtime's TZ texts and the system's own zone), which
// a look at the offset every zone_offsets::Look seconds follows.
#include "calendar/zone_source.h"

namespace brindle::lib {

ZoneSource ZoneSourceNow() { return {}; }

bool StillTheFile(const ZoneSource&) { return true; }

bool ReadZoneModel(const ZoneSource&, std::int64_t, std::int64_t, ZoneModel&) { return false; }

bool SearchSeesEveryChange() { return true; }

} // namespace brindle::lib
