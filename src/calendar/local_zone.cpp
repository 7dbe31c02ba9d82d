/*
 * Keeps the C library's zone current and numbers what it holds with a key that only grows. A call
 * starts with Follow, asks BeforeLoadingConversion ahead of mktime, and ends with Settle.
 */
#include "calendar/local_zone.h"

#include <cstdlib>
#include <cstring>

#include "calendar/local_clock.h"

namespace brindle::lib {

std::uint64_t LocalZone::Follow() {
    const char* const zone = std::getenv("TZ");
    if (zone != nullptr) {
        LoadZoneOfTz();
        unsetLoaded_ = false;
        const std::size_t length = std::strlen(zone);
        // Comparing length + 1 bytes includes the terminating null, so a TZ that is only the start
        // of the kept text differs.
        const bool same = textKept_ && length < TextRoom && std::memcmp(zone, text_, length + 1) == 0;
        if (!same) {
            ++key_;
            textKept_ = length < TextRoom;
            if (textKept_) std::memcpy(text_, zone, length + 1);
        }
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

void LocalZone::LoadUnset(std::int64_t now) {
    LoadZoneOfTz();
    ++key_;
    // Forgotten so that TZ set again, even to the same text, gets a new key.
    textKept_ = false;
    unsetLoaded_ = true;
    loadedInCall_ = true;
    loadedAt_ = now;
    settled_ = LoadedZone();
}

void LocalZone::Settle() {
    settled_ = LoadedZone();
    loadedInCall_ = false;
}

} // namespace brindle::lib
