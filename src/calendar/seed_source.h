// The non-deterministic source every calendar draw's seed is read from, one
// read per draw: nothing is read ahead of a call, so a forked child never
// repeats its parent's seeds. Which source it is, the constructor says
// (docs/design.md, "The seed source", says why).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace brindle::lib {

class SeedSource {
public:
    // The source named by preferred (a std::random_device token) unless the
    // standard library refuses it or it reads the same value every time
    // (some processors' firmware made RDRAND return all ones); the default
    // source then. A failure of the default source is raised.
    explicit SeedSource(const std::string& preferred = "rdrand");
    SeedSource(const SeedSource&) = delete;
    SeedSource& operator=(const SeedSource&) = delete;

    std::uint32_t Read() { return (*device_)(); }

    // The token of the source in use: preferred, or "default".
    const std::string& Token() const { return token_; }

private:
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
