// Zones compiled by zic at run time from the sources in tests/calendar/zones,
// into a directory of their own that goes with the object.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brindle::testing {

class CompiledZones {
public:
    // Why zones cannot be compiled here, if they cannot: zic is missing.
    static std::optional<std::string> WhyNot();

    // Compiles each source (a file name in tests/calendar/zones), with the
    // leap seconds of leapSeconds (a file there too) where it is given.
    explicit CompiledZones(const std::vector<std::string>& sources, const std::string& leapSeconds = "");
    ~CompiledZones();
    CompiledZones(const CompiledZones&) = delete;
    CompiledZones& operator=(const CompiledZones&) = delete;

    // The file of a compiled zone, such as "R/Gap", as TZ names it.
    std::string Path(const std::string& zone) const { return directory_ + '/' + zone; }

private:
    std::string directory_;
};

} // namespace brindle::testing
