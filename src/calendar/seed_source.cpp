#include "calendar/seed_source.h"

#include <stdexcept>

namespace brindle::lib {

SeedSource::SeedSource(const std::string& preferred) {
    // Only the refusal of the token is caught (the standard library raises
    // std::runtime_error for a token it does not know or a device the
    // processor lacks); an allocation failure goes to the caller as it is.
    try {
        device_.emplace(preferred);
        if (!ReadsStuck(*device_)) {
            token_ = preferred;
            return;
        }
    } catch (const std::runtime_error&) {
    }
    device_.reset();
    device_.emplace();
    token_ = "default";
}

SeedSource& ProcessSeedSource() {
    static SeedSource source;
    return source;
}

} // namespace brindle::lib
