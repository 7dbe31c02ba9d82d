// Where the C library takes the zone it loads: the zone file it reads, as
// that file was when looked at, and the TZ text it reads when there is no
// such file. The platform's part (platform/zone_source_*.cpp) knows where
// its C library looks; where the zone's own data cannot be read, nothing is
// known and the offsets are looked for with the C library's conversions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calendar/zone_model.h"

namespace brindle::lib {

struct ZoneSource {
    static constexpr std::size_t PathRoom = 1024;
    static constexpr std::size_t TextRoom = 128;

    bool known = false;
    char path[PathRoom] = {};       // the file the C library reads first, or empty
    bool filePresent = false;       // whether it was there when looked at
    std::uint64_t identity[6] = {}; // the file's device, inode, size and times then
    bool hasText = false;           // false: UTC where there is no such file
    char text[TextRoom] = {};       // the TZ text read where there is no such file
};

// What the C library loads under TZ as it is now; taken right before it loads.
ZoneSource ZoneSourceNow();

// Whether source's file is still the one it was (or still missing).
bool StillTheFile(const ZoneSource& source);

// The zone's model over the seconds that can show a wall clock from
// firstWall to lastWall, read from source while the file is still what it
// was when source was taken; false when it cannot be made.
bool ReadZoneModel(const ZoneSource& source, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model);

// ReadZoneModel's model, where the C library's conversions also agree with
// it (AgreesWithCLibrary).
inline bool ReadCheckedZoneModel(const ZoneSource& source, std::int64_t firstWall, std::int64_t lastWall,
                                 ZoneModel& model) {
    return ReadZoneModel(source, firstWall, lastWall, model) && AgreesWithCLibrary(model);
}

// Whether the platform's zones change their offset only by yearly rules, so
// that a look at the offset every zone_offsets::Look seconds, where it is
// still the same after the change between two looks, sees every change.
bool SearchSeesEveryChange();

} // namespace brindle::lib
