#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace brindle::testing {

// Sets the process's time zone (or unsets TZ for nullopt) for the life of the
// object, calling tzset or leaving that to the library as a client might;
// restores the former TZ and calls tzset when it ends.
class ZoneScope {
public:
    explicit ZoneScope(const std::optional<std::string>& zone, bool callTzset = true) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        Set(zone);
        if (callTzset) tzset();
    }
    ~ZoneScope() {
        Set(saved_);
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    static void Set(const std::optional<std::string>& zone) {
        if (zone)
            setenv("TZ", zone->c_str(), 1);
        else
            unsetenv("TZ");
    }

    std::optional<std::string> saved_;
};

} // namespace brindle::testing
