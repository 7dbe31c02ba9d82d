// brindle/replay.hpp's ShrinkStruct: every structure it hands the predicate
// is sound, what is left is as small as the predicate allows, the number of
// calls stays within its bound, and everything taken out is released.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "brindle/replay.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

// A predicate that counts its calls and checks every structure it is given.
struct Watched {
    Watched(int kind_, int type_) : kind(kind_), type(type_) {}

    int kind;
    int type;
    std::size_t calls = 0;
    std::string unsound; // the first problem of a structure it was given

    void See(const void* root) {
        ++calls;
        const CheckReport report = CheckStruct(kind, type, root);
        if (!report && unsound.empty()) unsound = report.problem;
    }
};

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::size_t Bound(std::size_t items) { return items * (items + 1) / 2 + 1; }

// Every kind, each with another item type: a predicate that needs two given
// items leaves those two, one that always holds leaves one.
void ShrinkInKind(int kind, int type) {
    void* root = GetStruct(kind, type, 40);
    const std::vector<std::string> ids = CollectIds(kind, type, root);
    const std::vector<std::string> needed = {ids[ids.size() / 3], ids.back()};

    Watched watched(kind, type);
    root = ShrinkStruct(kind, type, root, [&](const void* candidate) {
        watched.See(candidate);
        const std::vector<std::string> left = CollectIds(kind, type, candidate);
        return Holds(left, needed[0]) && Holds(left, needed[1]);
    });
    EXPECT_EQ(watched.unsound, "");
    EXPECT_LE(watched.calls, Bound(ids.size()));
    EXPECT_EQ(CollectIds(kind, type, root), needed);
    EXPECT_TRUE(CheckStruct(kind, type, root, 2));

    Watched always(kind, type);
    root = ShrinkStruct(kind, type, root, [&](const void* candidate) {
        always.See(candidate);
        return true;
    });
    EXPECT_EQ(always.unsound, "");
    EXPECT_EQ(always.calls, 2U); // the start, and taking out one of the two
    EXPECT_EQ(CollectIds(kind, type, root).size(), 1U);
    EXPECT_TRUE(CheckStruct(kind, type, root, 1));
    ReleaseStruct(kind, type, root);
}

TEST(Shrink, LeavesTheItemsThePredicateNeedsInEveryKind) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            const int type = kind * 2 - 1;
            SCOPED_TRACE("kind " + std::to_string(kind) + " type " + std::to_string(type));
            const std::size_t live = LiveAllocations();
            ShrinkInKind(kind, type);
            EXPECT_EQ(LiveAllocations(), live);
        }
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

// A predicate that lets only the last item go at each pass makes every pass
// but the last remove one item: the most calls there can be.
TEST(Shrink, StaysWithinItsBoundOfCalls) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        void* root = GetStruct(5, 3, 100);
        const std::vector<std::string> ids = CollectIds(5, 3, root);
        ASSERT_EQ(ids.size(), 100U);
        std::size_t calls = 0;
        root = ShrinkStruct(5, 3, root, [&](const void* candidate) {
            ++calls;
            const std::vector<std::string> left = CollectIds(5, 3, candidate);
            return std::equal(left.begin(), left.end(), ids.begin());
        });
        EXPECT_EQ(CollectIds(5, 3, root), std::vector<std::string>{ids.front()});
        EXPECT_LE(calls, Bound(100));
        EXPECT_LT(calls, 20000U);
        ReleaseStruct(5, 3, root);
    });
}

TEST(Shrink, ReturnsAStructureThatDoesNotFailUnchanged) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            void* root = GetStruct(kind, 10, 20);
            const std::string before = StructToJson(kind, 10, root);
            int calls = 0;
            EXPECT_EQ(ShrinkStruct(kind, 10, root,
                                   [&](const void*) {
                                       ++calls;
                                       return false;
                                   }),
                      root);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(StructToJson(kind, 10, root), before);
            ReleaseStruct(kind, 10, root);
        }
    });
}

// A predicate that throws takes everything with it; numbers that name no
// kind or type, and a structure that is not sound, leave it all untouched.
TEST(Shrink, ReleasesAllWhenThePredicateThrowsAndTouchesNothingItCannotShrink) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1));
        const std::size_t live = LiveAllocations();
        void* root = GetStruct(4, 9, 30);
        int calls = 0;
        EXPECT_THROW(ShrinkStruct(4, 9, root,
                                  [&](const void*) {
                                      if (++calls == 10) throw std::runtime_error("the test's own failure");
                                      return true;
                                  }),
                     std::runtime_error);
        EXPECT_EQ(LiveAllocations(), live);

        root = GetStruct(4, 9, 30);
        {
            const std::string before = StructToJson(4, 9, root);
            const auto never = [](const void*) -> bool { throw std::logic_error("called"); };
            EXPECT_THROW(ShrinkStruct(6, 9, root, never), std::invalid_argument);
            EXPECT_THROW(ShrinkStruct(4, 11, root, never), std::invalid_argument);
            auto* node = static_cast<DoubleGroupNode*>(root);
            node->Next->Prior = nullptr;
            EXPECT_THROW(ShrinkStruct(4, 9, root, never), std::invalid_argument);
            node->Next->Prior = node;
            EXPECT_EQ(StructToJson(4, 9, root), before);
        }
        ReleaseStruct(4, 9, root);
        EXPECT_EQ(LiveAllocations(), live);
    });
}

} // namespace
} // namespace brindle::testing
