/*
 * Gets items through GetItem in a fresh process and checks the record, its identifier and the
 * memory blocks behind them. A helper gets, checks and releases one item; the first test runs it
 * for each type, with a drawn and a client identifier, and compares the live allocations before
 * and after. The second test holds pairs of items at once to see that they share no text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

const std::string Colors = "Alice Blue\nCarol Dune\nSky Blue\nMoss Green\n";

// Gets an item, checks every part of it and releases it.
void ExpectItemOfType(int type, const char* id);

TEST(Items, EveryTypeComesCompleteAndReleasesCompletely) {
    InFreshProcess(Colors, [] {
        StartLibrary();
        // A first round sets up what lives until exit: the locale's number
        // formatting caches, the test framework's trace stack.
        ExpectItemOfType(1, nullptr);
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            // Null asks for a drawn name. The other identifier is not in the colour list, so it
            // cannot be mistaken for a drawn one.
            for (const char* id : {static_cast<const char*>(nullptr), "Navy-blue Sky"}) {
                const std::size_t live = LiveAllocations();
                ExpectItemOfType(type, id);
                EXPECT_EQ(LiveAllocations(), live) << "type " << type;
            }
        }
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

void ExpectItemOfType(int type, const char* id) {
    SCOPED_TRACE("type " + std::to_string(type) + (id ? " client id" : " drawn id"));
    const Outcome got = Capture([&] { return GetItem(type, id); });
    ExpectSuccess(got);
    EXPECT_EQ(CheckItem(type, got.result).problem, "");
    VisitItemType(type, [&](auto tag) {
        auto* item = static_cast<typename decltype(tag)::type*>(got.result);
        EXPECT_EQ(item->Next, nullptr);
        EXPECT_EQ(FormOf(item), AllocationForm::Single);
        EXPECT_EQ(FormOf(item->Id), AllocationForm::Array);
        // The block has no slack: "Navy-blue Sky" has 13 characters and takes 14 bytes.
        EXPECT_EQ(SizeOf(item->Id), std::strlen(item->Id) + 1);
        if (id != nullptr) {
            // The item must hold a copy, because releasing it frees Id, and the caller's text here
            // is a string literal.
            EXPECT_NE(item->Id, id);
            EXPECT_STREQ(item->Id, id);
        }
        ReleaseItem(item);
    });
}

TEST(Items, SuccessiveItemsHaveTextsOfTheirOwn) {
    InFreshProcess(Colors, [] {
        auto* first = static_cast<Item1*>(GetItem(1, nullptr));
        auto* second = static_cast<Item1*>(GetItem(1, nullptr));
        ASSERT_TRUE(first && second);
        // Both items are still alive, so equal addresses would mean a shared block and not one
        // reused after a release.
        EXPECT_NE(first->Clock, second->Clock);
        EXPECT_NE(first->Id, second->Id);
        EXPECT_EQ(std::strlen(first->Clock), 8U);
        EXPECT_EQ(std::strlen(second->Clock), 8U);
        EXPECT_EQ(SizeOf(second->Clock), 9U);

        auto* date1 = static_cast<Item4*>(GetItem(4, nullptr));
        auto* date2 = static_cast<Item4*>(GetItem(4, nullptr));
        ASSERT_TRUE(date1 && date2);
        EXPECT_NE(date1->Calendar, date2->Calendar);
        EXPECT_EQ(std::strlen(date2->Calendar), 10U);
        EXPECT_EQ(SizeOf(date2->Calendar), 11U);
        // In dd-mm-yyyy the year starts at index 6, after two pairs of digits and two dashes.
        EXPECT_EQ(std::string(date2->Calendar).substr(6), "2019");
        for (Item1* item : {first, second}) ReleaseItem(item);
        for (Item4* item : {date1, date2}) ReleaseItem(item);
    });
}

} // namespace
} // namespace brindle::testing
