#include "calendar/seed_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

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

TEST(SeedSource, IsTheRandomNumberInstructionWhereTheProcessorHasIt) {
    SeedSource source;
    EXPECT_EQ(source.Token(), ProcessorHasRdrand() ? "rdrand" : "default");
    std::set<std::uint32_t> seen;
    for (int k = 0; k < 8; ++k) seen.insert(source.Read());
    EXPECT_GT(seen.size(), 1U);
}

TEST(SeedSource, FallsBackToTheDefaultWhereTheTokenIsRefused) {
    SeedSource source("no such device");
    EXPECT_EQ(source.Token(), "default");
    EXPECT_NE(source.Read() ^ source.Read() ^ source.Read(), 0U); // a stuck source would give its value back
}

TEST(SeedSource, TakesASourceGivingOneValueEveryTimeForBroken) {
    auto allOnes = [] { return 0xffffffffU; };
    EXPECT_TRUE(ReadsStuck(allOnes));
    std::mt19937 working;
    EXPECT_FALSE(ReadsStuck(working));
}

} // namespace
} // namespace brindle::lib
