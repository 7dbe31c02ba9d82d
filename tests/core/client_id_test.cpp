/*
 * Checks the rule for item identifiers that a client passes in, and what becomes of accepted and
 * refused text. A table runs IsValidClientId over sound and broken texts; two further tests use
 * CopyClientId, which returns an owned copy of a valid text and throws Failure for an invalid one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/failure.h"
#include "core/identifiers.h"

namespace brindle::lib {
namespace {

TEST(ClientId, FollowsTheRule) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"A B", true},
        {"Alice Blue", true},
        {"Navy-blue Sky", true},
        {"ALICE bLUE", false}, // second word starts with a small letter
        {"AliCE BLuE", true},
        {"alice Blue", false},
        {"Alice blue", false},
        {"AliceBlue", false},
        {"AB", false},
        {"", false},
        {"A ", false},
        {"Alice  Blue", false},
        {" Alice", false},
        {"Alice ", false},
        {"O'Hara Red", false},
        {"St. Blue", false},
        {"Blue/Red Sky", false},
        {"Red Blue5", false},
        {"Red 5", false},
        {"Blue & Red", false},
        {"Back\\slash Red", false},
        {"Red, Blue", false},
        {"Red Blue\tGreen", true}, // a tab is no space
        {"\xC3\x89"
         "cru Blue",
         false}, // first byte above 127
        {"Blue \xC3\x89"
         "cru",
         false},
        {"Blue R\xC3\xA9"
         "d",
         true},
        {std::string("Al\0ce Blue", 10), false}, // the text ends at its NUL: "Al"
        {"Alice Blue" + std::string(100000, 'e'), true},
    };
    // c_str() hands over the text up to its first NUL, so the ten-character case with a NUL after
    // "Al" is judged as one word and refused.
    for (const auto& c : cases) EXPECT_EQ(IsValidClientId(c.text.c_str()), c.valid) << '"' << c.text << '"';
}

TEST(ClientId, CopyIsFreshAndLeavesTheTextAlone) {
    char text[] = "Alice Blue";
    const OwnedText copy = CopyClientId(text);
    // A different address shows that the copy has storage of its own, apart from the caller's
    // text.
    EXPECT_NE(copy.get(), text);
    EXPECT_STREQ(copy.get(), "Alice Blue");
    EXPECT_STREQ(text, "Alice Blue");
}

TEST(ClientId, RejectionSaysIllegalItemId) {
    try {
        CopyClientId("alice Blue");
        FAIL() << "accepted";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Illegal item ID");
    }
}

} // namespace
} // namespace brindle::lib
