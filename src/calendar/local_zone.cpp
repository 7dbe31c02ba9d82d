#include "calendar/local_zone.h"

#include <cstdlib>
#include <cstring>

#include "calendar/local_clock.h"
#include "calendar/posix_zone.h"

namespace brindle::lib {

std::uint64_t LocalZone::Follow() {
    const char* const zone = std::getenv("TZ");
    if (zone != nullptr) {
        const std::size_t length = std::strlen(zone);
        const bool same = textKept_ && length < TextRoom && std::memcmp(zone, text_, length + 1) == 0;
        // A zone file is read again once the program had the C library load
        // another zone (it describes another than the last call left).
        bool again = !same || unsetLoaded_ || (!fromText_ && !(LoadedZone() == settled_));
        if (!same) replaced_ = false;
        // Once the file was replaced, the C library may read it again behind
        // the library's back: followed from then on as the system's zone is.
        if (!again && !fromText_) {
            const std::int64_t now = CurrentSeconds();
            if (now != lookedAt_) {
                lookedAt_ = now;
                replaced_ = replaced_ || !StillTheFile(source_);
                again = replaced_;
            }
        }
        if (again) {
            LoadSetUnderNewKey();
            textKept_ = length < TextRoom;
            if (textKept_) std::memcpy(text_, zone, length + 1);
        } else {
            LoadZoneOfTz();
        }
        unsetLoaded_ = false;
        settled_ = LoadedZone();
        return key_;
    }
    const std::int64_t now = CurrentSeconds();
    if (unsetLoaded_ && now == loadedAt_ && LoadedZone() == settled_) return key_;
    LoadUnset(now);
    return key_;
}

std::uint64_t LocalZone::BeforeLoadingConversion() {
    // With TZ set the C library compares TZ with what it holds and loads
    // nothing: Follow made them agree.
    if (unsetLoaded_ && !loadedInCall_) LoadUnset(CurrentSeconds());
    return key_;
}

void LocalZone::LoadSetUnderNewKey() {
    source_ = ZoneSourceNow(); // before the C library looks at the file
    lookedAt_ = CurrentSeconds();
    LoadZoneOfTz();
    ++key_;
    refollowed_ = false;
    fromText_ = source_.known && !source_.filePresent && PosixZone::Read(source_.text).has_value();
}

void LocalZone::LoadUnset(std::int64_t now) {
    source_ = ZoneSourceNow();
    LoadZoneOfTz();
    ++key_;
    refollowed_ = false;
    fromText_ = false;
    textKept_ = false;
    unsetLoaded_ = true;
    loadedInCall_ = true;
    loadedAt_ = now;
    settled_ = LoadedZone();
}

bool LocalZone::Refollow() {
    if (refollowed_) return false;
    if (std::getenv("TZ") == nullptr) {
        LoadUnset(CurrentSeconds());
    } else {
        LoadSetUnderNewKey();
        settled_ = LoadedZone();
    }
    refollowed_ = true;
    return true;
}

void LocalZone::Settle() {
    settled_ = LoadedZone();
    loadedInCall_ = false;
}

const ZoneModel* LocalZone::Model() {
    if (!modelMade_ || modelKey_ != key_) {
        modelMade_ = true;
        modelKey_ = key_;
        modelValid_ = ReadCheckedZoneModel(source_, ModelFirstWall, ModelLastWall, model_);
    }
    return modelValid_ ? &model_ : nullptr;
}

} // namespace brindle::lib
