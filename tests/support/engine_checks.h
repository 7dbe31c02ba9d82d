// Comparisons of the calendar draws' engines with std::mt19937, seed by
// seed, shared by the unit tests and the Windows check program: each gives
// "" when everything matches, or the first mismatch.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calendar/first_output_pass.h"
#include "calendar/first_outputs.h"
#include "calendar/lazy_mt19937.h"
#include "calendar/primed_mt19937.h"

namespace brindle::testing {

// The seeds at both ends, the standard default, and spread ones over the
// rest, as many as fill whole passes.
inline std::vector<std::uint32_t> TestSeeds(std::uint32_t spread) {
    std::vector<std::uint32_t> seeds{0U, 1U, 5489U, 0x7fffffffU, 0x80000000U, 0xffffffffU};
    for (std::uint32_t k = 0; k < spread; ++k) seeds.push_back(k * 2654435761U + 12345U);
    while (seeds.size() % lib::SideBySideLanes != 0) seeds.push_back(static_cast<std::uint32_t>(seeds.size()));
    return seeds;
}

inline std::uint32_t StandardFirst(std::uint32_t seed) {
    std::mt19937 engine(seed);
    return static_cast<std::uint32_t>(engine());
}

// Every pass, of every width, of every instruction set this processor runs.
inline std::string PassMismatch(const std::vector<std::uint32_t>& seeds, int& setsRun) {
    const lib::FirstOutputPassSets built = lib::BuiltFirstOutputPasses();
    setsRun = 0;
    for (std::size_t set = 0; set < built.count; ++set) {
        const lib::FirstOutputPasses& passes = built.sets[set];
        if (!passes.usable()) continue;
        ++setsRun;
        const struct {
            lib::FirstOutputPassFunction pass;
            std::size_t lanes;
        } widths[] = {{passes.one, 1}, {passes.four, 4}, {passes.sixteen, 16}, {passes.sixtyFour, 64}};
        for (const auto& width : widths) {
            std::uint32_t outputs[lib::SideBySideLanes];
            for (std::size_t start = 0; start < seeds.size(); start += width.lanes) {
                width.pass(&seeds[start], outputs);
                for (std::size_t lane = 0; lane < width.lanes; ++lane) {
                    if (outputs[lane] == StandardFirst(seeds[start + lane])) continue;
                    return std::string(passes.instructions) + ", " + std::to_string(width.lanes) + " lanes, seed " +
                           std::to_string(seeds[start + lane]);
                }
            }
        }
    }
    return "";
}

// An engine of the library made from a seed, as the draws make them.
struct LazyFromSeed {
    static constexpr const char* Name = "LazyMt19937";
    explicit LazyFromSeed(std::uint32_t seed) : engine(seed) {}
    lib::LazyMt19937 engine;
};
struct PrimedFromSeed {
    static constexpr const char* Name = "PrimedMt19937";
    explicit PrimedFromSeed(std::uint32_t seed) : engine(lib::PrimedSeed{seed, StandardFirst(seed)}) {}
    lib::PrimedMt19937 engine;
};

// The first outputs of each seed's engine: a few over many seeds, or far
// past the part a lazy or primed engine computes its own way.
template <class Made>
std::string OutputMismatch(const std::vector<std::uint32_t>& seeds, int outputs) {
    for (const std::uint32_t seed : seeds) {
        std::mt19937 expected(seed);
        Made made(seed);
        for (int k = 0; k < outputs; ++k) {
            if (made.engine() != expected()) {
                return std::string(Made::Name) + ", seed " + std::to_string(seed) + ", output " + std::to_string(k);
            }
        }
    }
    return "";
}

// Draws through the standard distribution with the real ranges, and one
// where the distribution rejects about half of the outputs.
template <class Made>
std::string DistributionMismatch(const std::vector<std::uint32_t>& seeds) {
    const struct {
        const char* range;
        std::int32_t first, last;
    } ranges[] = {
        {"the seconds of 2019 in UTC", 1546300800, 1577836799},
        {"the seconds of 1 February 2019 in UTC", 1548979200, 1548979200 + 86399},
        {"a range where about half of the outputs are rejected", -1073741825, 1073741825},
    };
    for (const auto& r : ranges) {
        for (const std::uint32_t seed : seeds) {
            std::mt19937 expected(seed);
            Made made(seed);
            std::uniform_int_distribution<std::int32_t> fromExpected(r.first, r.last);
            std::uniform_int_distribution<std::int32_t> fromEngine(r.first, r.last);
            for (int k = 0; k < 4; ++k) {
                if (fromEngine(made.engine) != fromExpected(expected)) {
                    return std::string(Made::Name) + ", " + r.range + ", seed " + std::to_string(seed) + ", draw " +
                           std::to_string(k);
                }
            }
        }
    }
    return "";
}

} // namespace brindle::testing
