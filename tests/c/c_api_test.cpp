// The C functions of brindle/check.h report what brindle/check.hpp reports,
// word for word, and write it as their declarations say.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "brindle.h"
#include "brindle/check.h"
#include "brindle/check.hpp"
#include "brindle/release.h"
#include "support/fresh_process.h"

namespace {

using brindle::testing::DefaultColors;
using brindle::testing::InFreshProcess;

// Gives both answers of one call: the text as the return value and the code through result. The
// buffer starts out unset, so building the string relies on the C function ending the message even
// when there is nothing to report.
std::string CheckedItem(int type, const void* item, int* result) {
    char message[512];
    *result = BrindleCheckItem(type, item, message, sizeof message);
    return message;
}

std::string CheckedStruct(int kind, int type, const void* root, int* result) {
    char message[512];
    *result = BrindleCheckStruct(kind, type, root, message, sizeof message);
    return message;
}

// A sound item and structure are checked first, then each gets one wrong character: no day of a
// month starts with 9, and z is not a capital.
void ReportsInTheWordsOfCheckHpp() {
    auto* item = static_cast<Item4*>(GetItem(4, "Alice Blue"));
    auto* root = static_cast<TableNode*>(GetStruct2(6, 20));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(root, nullptr);
    int result = -1;
    EXPECT_EQ(CheckedItem(4, item, &result), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(CheckedStruct(2, 6, root, &result), "");
    EXPECT_EQ(result, 0);

    item->Calendar[0] = '9';
    root->Letter = 'z';
    struct Case {
        const char* what;
        std::string c;
        std::string cxx;
    };
    // Both interfaces are asked while the damage is in place, and the texts are kept as strings,
    // so they stay valid once the damage is undone below.
    const Case cases[] = {
        {"a damaged item", CheckedItem(4, item, &result), brindle::CheckItem(4, item).problem},
        {"an unknown item type", CheckedItem(11, item, &result), brindle::CheckItem(11, item).problem},
        {"a null item", CheckedItem(4, nullptr, &result), brindle::CheckItem(4, nullptr).problem},
        {"a damaged structure", CheckedStruct(2, 6, root, &result), brindle::CheckStruct(2, 6, root).problem},
        {"an unknown kind", CheckedStruct(6, 6, root, &result), brindle::CheckStruct(6, 6, root).problem},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.cxx.empty()) << c.what;
        EXPECT_EQ(c.c, c.cxx) << c.what;
    }
    EXPECT_EQ(CheckedItem(4, nullptr, &result), "Item4 is null");
    EXPECT_EQ(result, 1);

    item->Calendar[0] = '0';
    root->Letter = 'A';
    BrindleReleaseItem(4, item);
    BrindleReleaseStruct(2, 6, root);
}

TEST(CApi, ReportsInTheWordsOfCheckHpp) { InFreshProcess(DefaultColors(), ReportsInTheWordsOfCheckHpp); }

// The full report has 13 characters. A size of 5 leaves room for "Item" and the terminator, a size
// of 1 for the terminator alone. Filling the buffer with x beforehand keeps an old zero byte from
// passing for the terminator.
TEST(CApi, CutsTheReportToTheBufferAndAlwaysEndsIt) {
    const std::string full = "Item4 is null";
    char buffer[8];
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}, sizeof buffer}) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(BrindleCheckItem(4, nullptr, buffer, size), 1);
        EXPECT_EQ(std::string(buffer), full.substr(0, size - 1)) << "size " << size;
    }
    std::memset(buffer, 'x', sizeof buffer);
    // The result still tells of the problem when there is no room for words, be it a size of 0 or
    // a null buffer with a size that claims otherwise.
    EXPECT_EQ(BrindleCheckItem(4, nullptr, buffer, 0), 1);
    EXPECT_EQ(buffer[0], 'x') << "a size of 0 writes nothing";
    EXPECT_EQ(BrindleCheckItem(4, nullptr, nullptr, 64), 1);
    EXPECT_EQ(BrindleCheckStruct(1, 1, nullptr, nullptr, 0), 0) << "a null root of kind 1 is an empty structure";
}

// The same item passes through two calls with numbers that name no type or kind and must come out
// untouched, because the last call releases it for real. Had an earlier call released it, that one
// would be a second release.
TEST(CApi, ReleasesNullAndUnknownNumbersQuietly) {
    InFreshProcess(DefaultColors(), [] {
        BrindleReleaseItem(3, nullptr);
        BrindleReleaseStruct(3, 3, nullptr);
        void* item = GetItem(3, "Alice Blue");
        BrindleReleaseItem(0, item); // releases nothing
        BrindleReleaseStruct(6, 3, item);
        BrindleReleaseItem(3, item);
    });
}

} // namespace
