// The non-deterministic source every calendar draw's seed is read from, one
// value per draw: a call reads its draws' seeds at once, and nothing ahead
// of the call, so a forked child never repeats its parent's seeds. Which
// source it is, the constructor says (docs/design.md, "The seed source", says
// why).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace brindle::lib {

class SeedSource {
public:
    // preferred: "rdrand" (the processor's random-number instruction),
    // "getrandom" (the system's call for random bytes) or any token of
    // std::random_device. A source the processor or system lacks, that the
    // standard library refuses, or that reads the same value every time
    // (some processors' firmware made RDRAND return all ones) gives way to
    // the next: "rdrand" to "getrandom", each to the standard library's
    // default source. A failure of the default source is raised.
    explicit SeedSource(const std::string& preferred = "rdrand");
    SeedSource(const SeedSource&) = delete;
    SeedSource& operator=(const SeedSource&) = delete;

    // Fills seeds[0, count) in order. A failed read is raised once the seeds
    // read before it are in place; read is then their number (count else).
    void Read(std::uint32_t* seeds, std::size_t count, std::size_t& read);

    std::uint32_t Read();

    // The source in use: "rdrand", "getrandom", a token of std::random_device,
    // or "default".
    const std::string& Token() const { return token_; }

private:
    enum class Kind { Processor, System, Device };

    // Whether the processor's or the system's source serves; it is in use then.
    bool Open(Kind kind);
    // Whether std::random_device serves with token; it is in use then.
    bool OpenDevice(const std::string& token);

    Kind kind_ = Kind::Device;
    std::optional<std::random_device> device_; // in place: no allocation
    std::string token_;
};

// Whether a source gave the same value on each of a few reads: a broken
// one. A working source does so with a chance of 2^-64.
template <class Source>
bool ReadsStuck(Source& source) {
    const auto first = source();
    return source() == first && source() == first;
}

// The process's source, opened on first use; a failed opening is retried by
// the next read.
SeedSource& ProcessSeedSource();

} // namespace brindle::lib
