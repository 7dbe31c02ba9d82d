/*
 * Holds the colour list shared by the sweeps and the checks made against it, both through the
 * library's calls and directly on its pool. StartLibraryForCounting comes before any comparison of
 * live blocks, because the first use leaves memory in place. The list, its count in the header and
 * the names in SweepDrawable have to change together.
 */
#include "library_check.h"

#include <gtest/gtest.h>

#include "brindle.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/process_state.h"
#include "failing_allocator.h"
#include "support/fresh_process.h"
#include "support/structure_text.h"

namespace brindle::testing {

// The last name has no line end, so the list also covers a file that stops in the middle of a
// line. Of its 22 names, 19 can be drawn, which is why a test elsewhere can ask for 20 items and
// expect a refusal.
const char SweepColors[] = "Alice Blue\r\n"
                           "Antique White\r\n"
                           "Burnt Sienna\n"
                           "Cadet Blue\n"
                           "Dark Sea Green\n"
                           "\n"
                           "Dark Orange\n"
                           "Forest Green\n"
                           "Ghost White\n"
                           "Turquoise\n"
                           "Hot Pink\n"
                           "Indian Red\n"
                           "Lemon Chiffon\n"
                           "Medium Aquamarine\n"
                           "Navajo White\n"
                           "Old Lace\n"
                           "Pale Goldenrod Yellow\n"
                           "Rosy Brownish-pink-and-rather-long-for-a-colour\n"
                           "Royal Blue\n"
                           "Saddle Brown\n"
                           "Slate Gray\n"
                           "Yellow Green\r\n"
                           "Zinnwaldite Brown";

// These are the 22 names without "Dark Sea Green", "Turquoise" and "Pale Goldenrod Yellow". File
// order matters, since ExpectPoolWhole compares element by element. The vector is built on the
// first call and then stays allocated, so a first call between two readings of the live count
// would show up as added blocks.
const std::vector<std::string>& SweepDrawable() {
    static const std::vector<std::string> names = {
        "Alice Blue",        "Antique White",
        "Burnt Sienna",      "Cadet Blue",
        "Dark Orange",       "Forest Green",
        "Ghost White",       "Hot Pink",
        "Indian Red",        "Lemon Chiffon",
        "Medium Aquamarine", "Navajo White",
        "Old Lace",          "Rosy Brownish-pink-and-rather-long-for-a-colour",
        "Royal Blue",        "Saddle Brown",
        "Slate Gray",        "Yellow Green",
        "Zinnwaldite Brown"};
    return names;
}

void StartLibraryForCounting() {
    for (int type = FirstItemType; type <= LastItemType; ++type) ReleaseItem(type, GetItem(type, nullptr));
    ASSERT_TRUE(lib::Initialised);
    // The pool's blocks are counted, unless something (a memory checker, say)
    // has put its own allocator in place of this binary's.
    ASSERT_GT(LiveAllocations(), 0) << "the counting allocator is not in use";
}

void ExpectLibraryWorksInFull() {
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        SCOPED_TRACE("item type " + std::to_string(type));
        // ClientId is not in the colour list, so getting it back shows that the identifier came
        // from the argument and not from a draw.
        const Outcome got = Capture([type] { return GetItem(type, ClientId); });
        EXPECT_EQ(got.output, "");
        ASSERT_NE(got.result, nullptr);
        EXPECT_EQ(CheckItem(type, got.result).problem, "");
        EXPECT_EQ(IdOf(type, got.result), ClientId);
        ReleaseItem(type, got.result);
    }

    const std::set<std::string> drawable(SweepDrawable().begin(), SweepDrawable().end());
    std::set<std::string> drawn;
    // Stops once as many different names as expected have come up, which takes at least 19 draws.
    // The cap of 10000 ends the loop if some name never appears, and the comparison below then
    // shows which one.
    for (int draw = 0; draw < 10000 && drawn.size() < drawable.size(); ++draw) {
        const Outcome got = Capture([] { return GetItem(3, nullptr); });
        ASSERT_NE(got.result, nullptr) << got.output;
        // The name is copied into the set before the item holding it is released.
        drawn.insert(static_cast<Item3*>(got.result)->Id);
        ReleaseItem(3, got.result);
    }
    // Comparing the sets, not their sizes, also catches a drawn name that should not be drawable,
    // such as "Turquoise".
    EXPECT_EQ(drawn, drawable);

    for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
        SCOPED_TRACE("structure kind " + std::to_string(kind));
        // Twelve items fit within the 19 drawable names, so the request can be filled.
        const Outcome got = Capture([kind] { return GetStruct(kind, 9, 12); });
        EXPECT_EQ(got.output, "");
        ASSERT_NE(got.result, nullptr);
        EXPECT_EQ(CheckStruct(kind, 9, got.result, 12).problem, "");
        ReleaseStruct(kind, 9, got.result);
    }
}

void ExpectPoolWhole() {
    // The pool's size counts the undrawable names as well, 22 in all, while the loop below walks
    // just the drawable ones.
    EXPECT_EQ(lib::ColorPool.size(), SweepColorCount);
    std::vector<std::string> drawable;
    for (std::size_t k = 0; k < lib::ColorPool.DrawableCount(); ++k) drawable.emplace_back(lib::ColorPool.Drawable(k));
    EXPECT_EQ(drawable, SweepDrawable());
}

} // namespace brindle::testing
