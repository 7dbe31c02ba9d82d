// brindle/item_texts.hpp: the rule identifiers are drawn by, judged by bytes
// alone.
#include <gtest/gtest.h>

#include "brindle/item_texts.hpp"

namespace brindle {
namespace {

TEST(ItemTexts, TwoWordNamesHaveOneSpaceAndTwoCapitalInitials) {
    // The last name is split into two literals because a hex escape runs on through every hex
    // digit, so the c of "cru" would join \x89. The name opens with a non-ASCII byte, which does
    // not count as a capital initial.
    const struct {
        const char* name;
        bool drawable;
    } cases[] = {
        {"Alice Blue", true},
        {"A B", true},
        {"Navy-blue Sky", true},
        {"O'Hara Red", true},
        {"Red 5", false},
        {"alice Blue", false},
        {"Alice blue", false},
        {"Red", false},
        {"  ", false},
        {" ", false},
        {"Alice ", false},
        {" Blue", false},
        {"Dark Sea Green", false},
        {"\xC3\x89"
         "cru Blue",
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTwoWordName(c.name), c.drawable) << '"' << c.name << '"';
}

} // namespace
} // namespace brindle
