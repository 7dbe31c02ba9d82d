// The colour pool: which names can be drawn and how many of them differ.
#include "core/name_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"

namespace brindle::lib {
namespace {

using Names = std::vector<std::string>;

NamePool PoolOf(const Names& names) {
    NamePool pool;
    for (const std::string& name : names) pool.Add(name);
    return pool;
}

TEST(NamePool, CountsDrawableAndDistinctNames) {
    NamePool pool = PoolOf({"Alice Blue", "Red", "Sky Blue", "Alice Blue", "dark Red", "Sky Blue", "Sea Green"});
    EXPECT_EQ(pool.size(), 7U);
    ASSERT_EQ(pool.DrawableCount(), 5U);
    EXPECT_EQ(pool.Drawable(0), "Alice Blue");
    EXPECT_EQ(pool.Drawable(1), "Sky Blue");
    EXPECT_EQ(pool.Drawable(4), "Sea Green");
    EXPECT_EQ(pool.DistinctDrawableCount(), 3U);
    EXPECT_EQ(pool.DrawableName(1).space, 3U);

    // A space too far in for the byte that keeps it is searched for.
    const std::string far = "A" + std::string(299, 'a') + " Blue";
    pool = PoolOf({far, "Alice Blue"});
    EXPECT_EQ(pool.DrawableName(0).text, far);
    EXPECT_EQ(pool.DrawableName(0).space, 300U);
    EXPECT_EQ(pool.DrawableName(1).space, 5U);

    pool = PoolOf({"Red"});
    EXPECT_EQ(pool.DrawableCount(), 0U);
    EXPECT_EQ(pool.DistinctDrawableCount(), 0U);
}

// A pool whose names' text passes what its positions reach says so in its
// failure, instead of running out of memory. The library's pool reaches 4 GiB;
// this one 64 bytes.
TEST(NamePool, AListBeyondWhatThePositionsReachIsTooLarge) {
    NamePool pool(64);
    for (int k = 0; k < 6; ++k)
        pool.Add("Alice Blue"); // the last at byte 61, 72 bytes with their NULs and spaces' bytes
    pool.Add("Red");            // not drawable: takes no room
    try {
        pool.Add("Sky Blue"); // would start at byte 73
        ADD_FAILURE() << "a name past the last position was taken";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Too many names in \"Colors.txt\": the drawable ones take more than 4 GiB");
    }
    EXPECT_EQ(pool.DrawableCount(), 6U);
    EXPECT_EQ(pool.Drawable(5), "Alice Blue");
}

// Enough names to fill several chunks of the pool's storage, with every
// name's text checked after the pool is trimmed and grown again.
TEST(NamePool, KeepsManyNamesWholeAndCountsTheDifferentOnes) {
    NamePool pool;
    Names drawable;
    for (int k = 0; k < 120000; ++k) {
        const std::string name = "Name" + std::to_string(k % 63000) + " Blue" + std::string(k % 9, 'e');
        pool.Add(name);
        drawable.push_back(name);
        if (k % 5 == 0) pool.Add("undrawable" + std::to_string(k));
    }
    pool.Trim();
    pool.Add("Last Name");
    drawable.push_back("Last Name");
    EXPECT_EQ(pool.size(), 120000U + 24000U + 1U);
    ASSERT_EQ(pool.DrawableCount(), drawable.size());
    for (std::size_t k = 0; k < drawable.size(); ++k) ASSERT_EQ(pool.Drawable(k), drawable[k]) << k;
}

// The count goes no further than the largest structure needs, and finds
// different names however far apart they are.
TEST(NamePool, CountsDifferentNamesUpToTheLargestStructure) {
    const struct {
        int names, different;
        std::size_t counted;
    } cases[] = {{98, 98, 99}, {2000, 98, 99}, {99, 99, 100}, {200000, 99, 100}, {300, 300, 100}};
    for (const auto& c : cases) {
        NamePool pool;
        for (int k = 0; k < c.names; ++k) pool.Add("Name" + std::to_string(k % c.different) + " Blue");
        pool.Add("Last Name");
        EXPECT_EQ(pool.DistinctDrawableCount(), c.counted) << c.names << " names, " << c.different << " different";
    }
}

} // namespace
} // namespace brindle::lib
