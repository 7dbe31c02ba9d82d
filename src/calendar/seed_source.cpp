#include "calendar/seed_source.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "calendar/random_sources.h"

namespace brindle::lib {
namespace {

constexpr char ProcessorToken[] = "rdrand";
constexpr char SystemToken[] = "getrandom";

} // namespace

SeedSource::SeedSource(const std::string& preferred) {
    if (preferred == ProcessorToken && Open(Kind::Processor)) {
        token_ = ProcessorToken;
        return;
    }
    if ((preferred == ProcessorToken || preferred == SystemToken) && Open(Kind::System)) {
        token_ = SystemToken;
        return;
    }
    // Only the refusal of the token is caught (the standard library raises
    // std::runtime_error for a token it does not know or a device the
    // processor lacks); an allocation failure goes to the caller as it is.
    if (preferred != ProcessorToken && preferred != SystemToken) {
        try {
            device_.emplace(preferred);
            if (!ReadsStuck(*device_)) {
                token_ = preferred;
                return;
            }
        } catch (const std::runtime_error&) {
        }
        device_.reset();
    }
    device_.emplace();
    kind_ = Kind::Device;
    token_ = "default";
}

bool SeedSource::Open(Kind kind) {
    kind_ = kind;
    if (kind == Kind::Processor) {
        if (!ProcessorHasRandom()) return false;
        std::uint32_t value = 0;
        auto read = [&] { return ReadProcessorRandom(&value, 1) == 1 ? value : 0U; };
        return !ReadsStuck(read);
    }
    return SystemHasRandom();
}

void SeedSource::Read(std::uint32_t* seeds, std::size_t count, std::size_t& read) {
    read = 0;
    switch (kind_) {
    case Kind::Processor:
        read = ReadProcessorRandom(seeds, count);
        if (read < count) throw std::runtime_error("random_device: rdrand failed");
        return;
    case Kind::System:
        read = ReadSystemRandom(seeds, count);
        if (read < count) throw std::system_error(errno, std::generic_category(), "getrandom failed");
        return;
    case Kind::Device:
        for (; read < count; ++read) seeds[read] = static_cast<std::uint32_t>((*device_)());
        return;
    }
}

std::uint32_t SeedSource::Read() {
    std::uint32_t seed = 0;
    std::size_t read = 0;
    Read(&seed, 1, read);
    return seed;
}

SeedSource& ProcessSeedSource() {
    static SeedSource source;
    return source;
}

} // namespace brindle::lib
