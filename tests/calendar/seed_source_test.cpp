#include "calendar/seed_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace brindle::lib {
namespace {

bool ProcessorHasRdrand() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_RDRND) != 0;
#else
    return false;
#endif
}

#if defined(__linux__)
constexpr const char* SystemCall = "getrandom";
#else
constexpr const char* SystemCall = "default";
#endif

// Whether all of values were filled: each is 0 afterwards with a chance of
// 2^-32 (and a few more than one with far less).
bool Filled(const std::vector<std::uint32_t>& values) { return std::count(values.begin(), values.end(), 0U) <= 1; }

TEST(SeedSource, IsTheRandomNumberInstructionWhereTheProcessorHasIt) {
    SeedSource source;
    EXPECT_EQ(source.Token(), ProcessorHasRdrand() ? "rdrand" : SystemCall);
    std::set<std::uint32_t> seen;
    for (int k = 0; k < 8; ++k) seen.insert(source.Read());
    EXPECT_GT(seen.size(), 1U);
}

// Many at once, an odd count included (the instruction gives two a read).
TEST(SeedSource, EverySourceFillsEverySeedOfARead) {
    for (const char* token : {"rdrand", "getrandom", "default"}) {
        SeedSource source(token);
        for (const std::size_t count : {1U, 2U, 7U, 100U, 128U}) {
            std::vector<std::uint32_t> seeds(count, 0U);
            std::size_t read = 0;
            source.Read(seeds.data(), count, read);
            EXPECT_EQ(read, count) << source.Token();
            EXPECT_TRUE(Filled(seeds)) << source.Token() << ", " << count << " seeds";
        }
    }
}

TEST(SeedSource, TheSystemCallCanBeChosenWhereTheProcessorHasTheInstruction) {
    EXPECT_EQ(SeedSource("getrandom").Token(), SystemCall);
}

// The default source serves, and is no stuck one: a source stuck at any value
// fails this.
TEST(SeedSource, FallsBackToTheDefaultWhereTheTokenIsRefused) {
    SeedSource source("no such device");
    EXPECT_EQ(source.Token(), "default");
    auto read = [&source] { return source.Read(); };
    EXPECT_FALSE(ReadsStuck(read));
}

// Stuck at any value, all ones (as some firmware's RDRAND) or not.
TEST(SeedSource, TakesASourceGivingOneValueEveryTimeForBroken) {
    for (const std::uint32_t value : {0x00000000U, 0x5a5a5a5aU, 0xffffffffU}) {
        auto stuck = [value] { return value; };
        EXPECT_TRUE(ReadsStuck(stuck)) << value;
    }
    std::mt19937 working;
    EXPECT_FALSE(ReadsStuck(working));
}

} // namespace
} // namespace brindle::lib
