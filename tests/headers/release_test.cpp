// brindle/release.hpp: every part of what the library hands out goes back in
// the form it was allocated with, through any release policy, and what a
// client left half built is released as far as it goes.
#include <gtest/gtest.h>

#include <cstddef>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

// Releases like DeleteParts, noting each part and whether the form it was
// given is the one it was allocated with.
struct NotingParts {
    static inline std::size_t released = 0;
    static inline std::size_t wrongForm = 0;

    template <class T>
    static void Single(T* part) noexcept {
        Note(part, AllocationForm::Single);
        delete part;
    }
    template <class T>
    static void Array(T* parts) noexcept {
        Note(parts, AllocationForm::Array);
        delete[] parts;
    }
    static void Note(const void* part, AllocationForm form) noexcept {
        if (part == nullptr) return;
        ++released;
        if (FormOf(part) != form) ++wrongForm;
    }
};

TEST(Release, APolicyGetsEveryPartInTheFormItWasMadeWith) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            // The number before the first kind stands for a single item.
            for (int kind = FirstStructKind - 1; kind <= LastStructKind; ++kind) {
                const std::size_t live = LiveAllocations();
                const bool single = kind < FirstStructKind;
                void* got = single ? GetItem(type, nullptr) : GetStruct(kind, type, 30);
                const std::size_t parts = LiveAllocations() - live;
                NotingParts::released = 0;
                if (single) {
                    ReleaseItem<NotingParts>(type, got);
                } else {
                    ReleaseStruct<NotingParts>(kind, type, got);
                }
                EXPECT_EQ(NotingParts::released, parts) << "kind " << kind << " type " << type;
                EXPECT_EQ(LiveAllocations(), live) << "kind " << kind << " type " << type;
            }
        }
        EXPECT_EQ(NotingParts::wrongForm, 0U);
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

// Null and null fields are skipped, whatever a client left unfilled.
TEST(Release, TakesNullAndPartlyFilledRecordsAndStructures) {
    const std::size_t live = LiveAllocations();
    ReleaseItem<Item9>(nullptr);
    ReleaseItemChain<Item1>(nullptr);
    ReleaseLetterChain<Item2>(nullptr);
    ReleaseItemTable<Item4>(nullptr);
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        ReleaseItem(type, nullptr);
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) ReleaseStruct(kind, type, nullptr);
    }

    ReleaseItem(new Item1{});
    ReleaseItem(new Item2{new char[4](), 2, nullptr, nullptr});
    ReleaseItem(new Item5{nullptr, 5, new NumDate{1, 2, 2019}, nullptr});
    ReleaseItem(new Item9{new char[4](), 9, nullptr, nullptr});
    ReleaseItem(new Item9{nullptr, 9, new NameDate{1, nullptr, 2019}, nullptr});
    ReleaseItem(new Item10{});
    ReleaseStruct1<Item3>(
        new GroupNode{nullptr, 'A', new GroupNode{new LetterNode{nullptr, 'B', nullptr}, 'B', nullptr}});
    ReleaseStruct2<Item6>(new TableNode{nullptr, 'A', new TableNode{new void*[BrindleTableSlots](), 'B', nullptr}});
    auto** letters = new LetterNode*[BrindleTableSlots]();
    letters[2] = new LetterNode{new Item7{}, 'D', nullptr};
    ReleaseStruct3<Item7>(letters);
    auto* doubles = new DoubleGroupNode{nullptr, 'A', nullptr, nullptr};
    doubles->Next = new DoubleGroupNode{new LetterNode{nullptr, 'C', nullptr}, 'C', nullptr, doubles};
    ReleaseStruct4<Item8>(doubles);
    ReleaseStruct5<Item9>(new DoubleTableNode{new void*[BrindleTableSlots](), 'A', nullptr, nullptr});
    EXPECT_EQ(LiveAllocations(), live);
    EXPECT_EQ(MismatchedReleases(), 0U);
}

} // namespace
} // namespace brindle::testing
