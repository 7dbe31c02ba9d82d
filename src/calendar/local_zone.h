// The process's local time zone as the calendar draws see it.
//
// The C library converts local times in the zone it last loaded, and only
// some of its calls load the zone TZ names again: mktime does, localtime_r
// need not. Each call of the library therefore first makes the C library
// hold the zone in effect, so that a draw's bounds and the conversion of its
// drawn second back to local time are made in one and the same zone,
// whether or not the program called tzset after changing TZ.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brindle::lib {

// What the C library tells of the zone it holds: its names, its standard
// offset and whether it has daylight-saving time.
struct ZoneDescription {
    const char* standardName = nullptr;
    const char* daylightName = nullptr;
    long secondsWest = 0;
    int daylight = 0;

    bool operator==(const ZoneDescription& other) const {
        return standardName == other.standardName && daylightName == other.daylightName &&
               secondsWest == other.secondsWest && daylight == other.daylight;
    }
};

// The platform's part (platform/local_time_*.cpp): load the zone TZ names
// now (tzset), and describe the zone held.
void LoadZoneOfTz();
ZoneDescription LoadedZone();

class LocalZone {
public:
    // Makes the C library hold the zone in effect, and returns a key that is
    // the same for two calls exactly when their zones are known to be the
    // same, so that what was converted in one can be kept for the other.
    //
    // With TZ set, the zone is loaded again on every call: the C library
    // compares TZ with the text of the zone it holds and reads no file when
    // they agree, so this costs little, and it also restores the zone after
    // the program made the C library load another one. The key changes with
    // the text.
    //
    // With TZ unset, loading the system's zone looks at its file (a system
    // call), too dear for every call: it is loaded again when the last load
    // was made under a set TZ, when the C library describes another zone
    // than it did when the last call ended (the program loaded one itself),
    // and otherwise once a second, so that a replaced system zone file is
    // followed within a second. The key changes with every load. A zone the
    // program loaded itself under a set TZ and described exactly as the
    // system's, and TZ then unset without tzset, is followed within that
    // second too.
    std::uint64_t Follow();

    // The key of the zone held now: Follow's, or the one of a later load.
    std::uint64_t Key() const { return key_; }

    // To be called before a conversion that may itself load the zone: with TZ
    // unset mktime loads the system's zone again when its file was replaced.
    // Unless this call loaded the zone already, it is loaded now, under a new
    // key, so that what the conversion gives is never kept under the key of
    // a zone it was not made in. Returns the key it is made under.
    std::uint64_t BeforeLoadingConversion();

    // Notes how the C library describes its zone as a call leaves it: its
    // conversions may rewrite the names. Ends the call.
    void Settle();

private:
    void LoadUnset(std::int64_t now);

    // A TZ text this long or longer is not kept: its key changes every call.
    static constexpr std::size_t TextRoom = 128;

    std::uint64_t key_ = 0;
    bool textKept_ = false;
    char text_[TextRoom] = {};
    bool unsetLoaded_ = false; // the last load was made with TZ unset
    std::int64_t loadedAt_ = 0;
    bool loadedInCall_ = false; // since the call's Follow
    ZoneDescription settled_;
};

extern LocalZone FollowedZone;

} // namespace brindle::lib
