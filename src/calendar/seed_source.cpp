/*
 * Picks one source of seeds at construction and reads seeds from it afterwards. The choice falls
 * through candidates in order until one opens, and the standard library's default device comes
 * last. What was chosen is kept as a kind, which later reads switch on, and a token that names it.
 * A read that comes up short throws.
 */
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
    const bool ours = preferred == ProcessorToken || preferred == SystemToken;
    if (preferred == ProcessorToken && Open(Kind::Processor)) return;
    // "getrandom" starts here, while "rdrand" arrives only after the processor's instruction was
    // refused.
    if (ours && Open(Kind::System)) return;
    if (!ours && OpenDevice(preferred)) return;
    // Nothing catches a failure here, so it leaves the constructor.
    device_.emplace();
    kind_ = Kind::Device;
    token_ = "default";
}

bool SeedSource::Open(Kind kind) {
    if (kind == Kind::Processor) {
        if (!ProcessorHasRandom()) return false;
        std::uint32_t value = 0;
        // A failed read counts as 0, so an instruction that keeps failing looks stuck and is
        // refused.
        auto read = [&] { return ReadProcessorRandom(&value, 1) == 1 ? value : 0U; };
        if (ReadsStuck(read)) return false;
        token_ = ProcessorToken;
    } else {
        if (!SystemHasRandom()) return false;
        token_ = SystemToken;
    }
    kind_ = kind;
    return true;
}

bool SeedSource::OpenDevice(const std::string& token) {
    // Only the refusal of the token is caught (the standard library raises
    // std::runtime_error for a token it does not know or a device the
    // processor lacks); an allocation failure goes to the caller as it is.
    try {
        device_.emplace(token);
        if (!ReadsStuck(*device_)) {
            kind_ = Kind::Device;
            token_ = token;
            return true;
        }
    } catch (const std::runtime_error&) {
    }
    // Reached by a refused token and by a device that opened but reads stuck; the latter must be
    // dropped.
    device_.reset();
    return false;
}

void SeedSource::Read(std::uint32_t* seeds, std::size_t count, std::size_t& read) {
    // Kept current even when a read throws, so the caller can tell how many leading seeds were
    // filled.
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
        for (; read < count; ++read) seeds[read] = (*device_)();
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
