// The C functions of brindle/check.h report what brindle/check.hpp reports,
// word for word, and write it as their declarations say; those of
// brindle/replay.h write, rebuild and shrink as brindle/replay.hpp does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/check.h"
#include "brindle/check.hpp"
#include "brindle/release.h"
#include "brindle/replay.h"
#include "brindle/replay.hpp"
#include "support/fresh_process.h"

namespace {

using brindle::testing::DefaultColors;
using brindle::testing::InFreshProcess;

// Passes a 512-byte buffer to the C check and hands its text back as a string, the return code
// through result. A report of 512 characters or more would come back cut and no longer equal the
// C++ one.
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

// Sound parts are checked first, then one byte in each is damaged, so the reports compared below
// come from real findings as well as from bad arguments.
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
    // The entries are evaluated in order while the damage stands. Type 11 and kind 6 are one past
    // the last numbers in use, types 1 to 10 and kinds 1 to 5.
    const Case cases[] = {
        {"a damaged item", CheckedItem(4, item, &result), brindle::CheckItem(4, item).problem},
        {"an unknown item type", CheckedItem(11, item, &result), brindle::CheckItem(11, item).problem},
        {"a null item", CheckedItem(4, nullptr, &result), brindle::CheckItem(4, nullptr).problem},
        {"a damaged structure", CheckedStruct(2, 6, root, &result), brindle::CheckStruct(2, 6, root).problem},
        {"an unknown kind", CheckedStruct(6, 6, root, &result), brindle::CheckStruct(6, 6, root).problem},
    };
    for (const Case& c : cases) {
        // Two empty reports would be equal too, so the C++ side must first have said something.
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

TEST(CApi, CutsTheReportToTheBufferAndAlwaysEndsIt) {
    const std::string full = "Item4 is null";
    char buffer[8];
    // A size counts the terminator: 5 leaves room for "Item", and the whole buffer of 8 for "Item4
    // i".
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}, sizeof buffer}) {
        // Refilling wipes the terminator of the round before, which could otherwise pass for this
        // round's.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(BrindleCheckItem(4, nullptr, buffer, size), 1);
        EXPECT_EQ(std::string(buffer), full.substr(0, size - 1)) << "size " << size;
    }
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(BrindleCheckItem(4, nullptr, buffer, 0), 1);
    EXPECT_EQ(buffer[0], 'x') << "a size of 0 writes nothing";
    EXPECT_EQ(BrindleCheckItem(4, nullptr, nullptr, 64), 1);
    EXPECT_EQ(BrindleCheckStruct(1, 1, nullptr, nullptr, 0), 0) << "a null root of kind 1 is an empty structure";
}

TEST(CApi, ReleasesNullAndUnknownNumbersQuietly) {
    InFreshProcess(DefaultColors(), [] {
        BrindleReleaseItem(3, nullptr);
        BrindleReleaseStruct(3, 3, nullptr);
        // The item must outlive the two calls with numbers that name nothing, type 0 and kind 6,
        // since the last call releases it under its real type. Had either freed it, that would be
        // a second release.
        void* item = GetItem(3, "Alice Blue");
        BrindleReleaseItem(0, item); // releases nothing
        BrindleReleaseStruct(6, 3, item);
        BrindleReleaseItem(3, item);
    });
}

// A JSON text from C, as a string, released.
std::string Taken(char* text) {
    // A failed EXPECT does not end the function, so the null guard on the next line is needed: a
    // std::string cannot be made from a null pointer.
    EXPECT_NE(text, nullptr);
    const std::string copy = text == nullptr ? "" : text;
    BrindleReleaseJson(text);
    return copy;
}

TEST(CApi, WritesAndRebuildsAsReplayHppDoes) {
    InFreshProcess(DefaultColors(), [] {
        for (int kind = 1; kind <= 5; ++kind) {
            // Kinds 1 to 5 are paired with types 6 to 10, so kind 2 holds items of type 7.
            void* root = brindle::GetStruct(kind, kind + 5, 25);
            const std::string text = Taken(BrindleStructToJson(kind, kind + 5, root));
            EXPECT_EQ(text, brindle::StructToJson(kind, kind + 5, root));
            int structKind = -1, itemType = -1;
            // The text starts out non-empty so that the empty string expected after success shows
            // the call wrote its terminator.
            char message[256] = "not written";
            void* rebuilt = BrindleFromJson(text.c_str(), &structKind, &itemType, message, sizeof message);
            EXPECT_EQ(std::string(message), "");
            EXPECT_EQ(structKind, kind);
            EXPECT_EQ(itemType, kind + 5);
            EXPECT_EQ(Taken(BrindleStructToJson(kind, kind + 5, rebuilt)), text);
            BrindleReleaseStruct(kind, kind + 5, rebuilt);
            BrindleReleaseStruct(kind, kind + 5, root);
        }
        void* item = GetItem(3, "Alice Blue");
        const std::string text = Taken(BrindleItemToJson(3, item));
        EXPECT_EQ(text, brindle::ItemToJson(3, item));
        int structKind = -1;
        void* rebuilt = BrindleFromJson(text.c_str(), &structKind, nullptr, nullptr, 0);
        // A kind of 0 tells the caller that the text held a lone item; the item type and the
        // message are not asked for here.
        EXPECT_EQ(structKind, 0);
        EXPECT_EQ(Taken(BrindleItemToJson(3, rebuilt)), text);
        BrindleReleaseItem(3, rebuilt);
        BrindleReleaseItem(3, item);
    });
    EXPECT_EQ(BrindleStructToJson(6, 1, nullptr), nullptr);
    EXPECT_EQ(BrindleItemToJson(11, nullptr), nullptr);
    BrindleReleaseJson(nullptr);
}

TEST(CApi, RefusesInTheWordsOfReplayHpp) {
    const char* const text = "{\"record\": \"Item1\", \"Id\": \"Alice Blue\", \"Code\": 7,\n \"Clock\": \"25:00:00\"}";
    std::string expected;
    try {
        brindle::FromJson(text);
    } catch (const brindle::ReplayError& refused) {
        expected = refused.what();
    }
    // Were nothing thrown, expected would still be empty and the test would stop here.
    ASSERT_EQ(expected, "line 2, field Clock: \"25:00:00\": hour 25 is not 0 to 23");
    int structKind = -1, itemType = -1;
    char message[256];
    EXPECT_EQ(BrindleFromJson(text, &structKind, &itemType, message, sizeof message), nullptr);
    EXPECT_EQ(std::string(message), expected);
    EXPECT_EQ(structKind, 0);
    EXPECT_EQ(itemType, 0);
    char cut[8];
    EXPECT_EQ(BrindleFromJson(text, nullptr, nullptr, cut, sizeof cut), nullptr);
    EXPECT_EQ(std::string(cut), expected.substr(0, sizeof cut - 1));
    EXPECT_EQ(BrindleFromJson(nullptr, nullptr, nullptr, message, sizeof message), nullptr);
    EXPECT_EQ(std::string(message), "no text (text is null)");
}

// What a C predicate needs: the Ids it must still find.
struct Needs {
    int kind;
    int type;
    // Borrowed pointers: the strings they point into must live until the shrinking is done.
    const char* ids[2];
    int calls;
};

int StillHoldsBoth(const void* root, void* context) {
    auto* needs = static_cast<Needs*>(context);
    ++needs->calls;
    const std::vector<std::string> left = brindle::CollectIds(needs->kind, needs->type, root);
    int found = 0;
    for (const std::string& id : left) found += id == needs->ids[0] || id == needs->ids[1];
    // Requires exactly two matches, one for each Id, and a structure still sound, so shrinking
    // cannot pass by leaving broken links behind.
    return found == 2 && BrindleCheckStruct(needs->kind, needs->type, root, nullptr, 0) == 0;
}

int Always(const void*, void*) { return 1; }

TEST(CApi, ShrinksAsReplayHppDoes) {
    InFreshProcess(DefaultColors(), [] {
        for (int kind = 1; kind <= 5; ++kind) {
            void* root = brindle::GetStruct(kind, 11 - kind, 30);
            // The Ids are copies, so the two pointers in needs stay good while items are released
            // from the structure.
            const std::vector<std::string> ids = brindle::CollectIds(kind, 11 - kind, root);
            Needs needs{kind, 11 - kind, {ids[3].c_str(), ids[20].c_str()}, 0};
            // root is replaced by what comes back, because the head may be among the parts
            // removed.
            root = BrindleShrinkStruct(kind, 11 - kind, root, StillHoldsBoth, &needs);
            EXPECT_EQ(brindle::CollectIds(kind, 11 - kind, root), (std::vector<std::string>{ids[3], ids[20]}));
            // The limit is 30 + 29 + ... + 1, which is 465, and one more: 466 calls.
            EXPECT_LE(needs.calls, 30 * 31 / 2 + 1);
            root = BrindleShrinkStruct(kind, 11 - kind, root, Always, nullptr);
            EXPECT_EQ(brindle::CollectIds(kind, 11 - kind, root).size(), 1U);
            EXPECT_EQ(BrindleCheckStruct(kind, 11 - kind, root, nullptr, 0), 0);
            // Nothing to call, or numbers that name no kind or type: root as it was.
            EXPECT_EQ(BrindleShrinkStruct(kind, 11 - kind, root, nullptr, nullptr), root);
            EXPECT_EQ(BrindleShrinkStruct(kind + 5, 11 - kind, root, Always, nullptr), root);
            EXPECT_EQ(BrindleShrinkStruct(kind, 0, root, Always, nullptr), root);
            BrindleReleaseStruct(kind, 11 - kind, root);
        }
    });
}

} // namespace
