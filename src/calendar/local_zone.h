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

#include "calendar/civil_days.h"
#include "calendar/zone_model.h"
#include "calendar/zone_source.h"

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
    // the text, and for a zone read from a file also when the C library
    // describes another zone than it did when the last call ended: the
    // program loaded one itself, so the C library reads the file again, and
    // it may have been replaced since. The file is looked at once a second;
    // once it was replaced, the key changes every second, as with TZ unset.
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

    // The zone's offsets, every change exact, over the seconds that can show
    // a day of the draws' year, made from the zone's own data under the
    // current key and checked against the C library; none where they cannot
    // be read (zone_source.h) or do not agree.
    const ZoneModel* Model();

    // To be called when a draw found what the key's bounds cannot give (a
    // date outside them): the C library was made to load another zone behind
    // the library's back, one it describes as the one it held. Loads the
    // zone TZ names again under a new key; false, doing nothing, when the
    // key is one this made already.
    bool Refollow();

    // The days the model covers: the draws' year, 2019.
    static constexpr std::int64_t ModelFirstWall = DaysFromCivil(2019, 1, 1) * SecondsPerDay;
    static constexpr std::int64_t ModelLastWall = DaysFromCivil(2020, 1, 1) * SecondsPerDay - 1;

private:
    void LoadUnset(std::int64_t now);
    // Loads the zone TZ names under a new key.
    void LoadSetUnderNewKey();

    // A TZ text this long or longer is not kept: its key changes every call.
    static constexpr std::size_t TextRoom = 128;

    std::uint64_t key_ = 0;
    ZoneSource source_;         // of the last load under a new key
    bool fromText_ = false;     // the zone is the TZ text alone, no file
    bool refollowed_ = false;   // the key was made by Refollow
    bool replaced_ = false;     // TZ's file was replaced while TZ named it
    std::int64_t lookedAt_ = 0; // when TZ's file was last looked at
    std::uint64_t modelKey_ = 0;
    bool modelMade_ = false;
    bool modelValid_ = false;
    ZoneModel model_;
    bool textKept_ = false;
    char text_[TextRoom] = {};
    bool unsetLoaded_ = false; // the last load was made with TZ unset
    std::int64_t loadedAt_ = 0;
    bool loadedInCall_ = false; // since the call's Follow
    ZoneDescription settled_;
};

extern LocalZone FollowedZone;

} // namespace brindle::lib
