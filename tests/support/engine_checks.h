// Comparisons of the calendar draws' engines with std::mt19937, seed by
// seed, shared by the unit tests and the Windows check program: each gives
// "" when everything matches, or the first mismatch.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calendar/first_output_pass.h"
#include "calendar/first_outputs.h"
#include "calendar/lazy_mt19937.h"
#include "calendar/primed_mt19937.h"

namespace brindle::testing {

// Seeds whose chain of a single seed has an add carry into the top two bits
// of its product (CarriesIntoTopBits), which the speculated chain must redo.
inline constexpr std::uint32_t CarryingSeeds[] = {2901U, 11206U, 26603U, 27865U, 28624U, 36265U};

// The seeds at both ends, the standard default, seeds whose single chain
// carries, and spread ones over the rest, as many as fill whole passes.
inline std::vector<std::uint32_t> TestSeeds(std::uint32_t spread) {
    std::vector<std::uint32_t> seeds{0U, 1U, 5489U, 0x7fffffffU, 0x80000000U, 0xffffffffU};
    seeds.insert(seeds.end(), std::begin(CarryingSeeds), std::end(CarryingSeeds));
    for (std::uint32_t k = 0; k < spread; ++k) seeds.push_back(k * 2654435761U + 12345U);
    while (seeds.size() % lib::SideBySideLanes != 0) seeds.push_back(static_cast<std::uint32_t>(seeds.size()));
    return seeds;
}

// Whether a step of the seeding recurrence of seed, past the first, carries
// from the add of its index into the top two bits of its product.
inline bool CarriesIntoTopBits(std::uint32_t seed) {
    std::uint32_t word = seed;
    for (std::uint32_t index = 1; index < 397; ++index) {
        const std::uint32_t product = 1812433253U * (word ^ (word >> 30));
        word = product + index;
        if (index >= 2 && ((word ^ product) >> 30) != 0) return true;
    }
    return false;
}

inline std::uint32_t StandardFirst(std::uint32_t seed) {
    std::mt19937 engine(seed);
    return static_cast<std::uint32_t>(engine());
}

// Every pass, of every width, of every instruction set this processor runs,
// and the chain of a single seed.
inline std::string PassMismatch(const std::vector<std::uint32_t>& seeds, int& setsRun) {
    for (const std::uint32_t seed : seeds) {
        if (lib::SpeculatedFirstOutput(seed) != StandardFirst(seed))
            return "one seed alone, seed " + std::to_string(seed);
    }
    const lib::FirstOutputPassSets built = lib::BuiltFirstOutputPasses();
    setsRun = 0;
    for (std::size_t set = 0; set < built.count; ++set) {
        const lib::FirstOutputPasses& passes = built.sets[set];
        if (!passes.usable()) continue;
        ++setsRun;
        for (std::size_t words = 1; words <= passes.words; ++words) {
            for (const std::size_t extra : {0U, 1U}) {
                const lib::FirstOutputPassFunction* fitted = extra == 0 ? passes.fitted : passes.withOneMore;
                if (fitted == nullptr) continue;
                const std::size_t lanes = words * passes.wordLanes + extra;
                std::uint32_t outputs[lib::SideBySideLanes + 1];
                for (std::size_t start = 0; start + lanes <= seeds.size(); start += lanes) {
                    fitted[words - 1](&seeds[start], outputs);
                    for (std::size_t lane = 0; lane < lanes; ++lane) {
                        if (outputs[lane] == StandardFirst(seeds[start + lane])) continue;
                        return std::string(passes.instructions) + ", " + std::to_string(lanes) + " lanes, seed " +
                               std::to_string(seeds[start + lane]);
                    }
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
