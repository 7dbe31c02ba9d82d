// A compiled zone file (the TZif format zic writes), read as the GNU C
// library reads it, into the model of its offsets over a span.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calendar/zone_model.h"

namespace brindle::lib {

// The bytes of a file, read at any place.
class ByteSource {
public:
    virtual std::uint64_t Size() const = 0;
    // size bytes from offset into into; false when they are not all there.
    virtual bool ReadAt(std::uint64_t offset, unsigned char* into, std::size_t size) = 0;

protected:
    ~ByteSource() = default;
};

enum class ZoneFileRead {
    Modelled,    // the model holds the file's offsets over the span
    NotZoneFile, // the C library would not load it: it reads the TZ text instead
    Unsure,      // a file this reading does not follow as the C library does, or could not read
                 // through, or too many changes
};

// The model over the seconds that can show a wall clock from firstWall to
// lastWall (ZoneModel::SpanFor, with the file's own reach).
ZoneFileRead ReadZoneFile(ByteSource& file, std::int64_t firstWall, std::int64_t lastWall, ZoneModel& model);

} // namespace brindle::lib
