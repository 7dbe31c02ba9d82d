// Every allocation of a call made to fail in turn: the call reports the
// allocation failure in one line, returns null, leaves nothing behind, and
// the library works in full afterwards.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "allocation_sweep.h"
#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/identifiers.h"
#include "core/process_state.h"
#include "failing_allocator.h"
#include "library_check.h"
#include "support/fresh_process.h"
#include "support/structure_text.h"

namespace brindle::testing {
namespace {

bool IsDrawable(const std::string& id) {
    const auto& names = SweepDrawable();
    return std::find(names.begin(), names.end(), id) != names.end();
}

void ExpectItem(int type, const Outcome& got, const std::string& id) {
    EXPECT_EQ(got.output, "");
    ASSERT_NE(got.result, nullptr);
    EXPECT_EQ(CheckItem(type, got.result).problem, "");
    const std::string gotId = IdOf(type, got.result);
    if (id.empty()) {
        EXPECT_TRUE(IsDrawable(gotId)) << gotId;
    } else {
        EXPECT_EQ(gotId, id);
    }
    ReleaseItem(type, got.result);
}

TEST(AllocationFailure, DrawnItemOfEveryType) {
    InFreshProcess(SweepColors, [] {
        StartLibraryForCounting();
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            const Outcome last = SweepAllocationFailures("GetItem(" + std::to_string(type) + ", null)",
                                                         [type] { return GetItem(type, nullptr); });
            ExpectItem(type, last, "");
        }
        ExpectLibraryWorksInFull();
    });
}

TEST(AllocationFailure, ItemWithClientIdOfEveryType) {
    InFreshProcess(SweepColors, [] {
        StartLibraryForCounting();
        char text[] = "Navy-blue Sky";
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            const Outcome last = SweepAllocationFailures("GetItem(" + std::to_string(type) + ", id)",
                                                         [&] { return GetItem(type, text); });
            ExpectItem(type, last, text);
        }
        EXPECT_STREQ(text, "Navy-blue Sky");
        ExpectLibraryWorksInFull();
    });
}

// The identifier is copied before the item type is checked: the copy must
// go when the type turns out wrong, and a failing copy must still be the
// one line reported.
TEST(AllocationFailure, ItemOfIllegalTypeWithClientId) {
    InFreshProcess(SweepColors, [] {
        StartLibraryForCounting();
        for (const int type : {FirstItemType - 1, LastItemType + 1}) {
            const Outcome last = SweepAllocationFailures("GetItem(" + std::to_string(type) + ", id)",
                                                         [type] { return GetItem(type, ClientId); });
            EXPECT_EQ(last.output, "Illegal item type\n");
            EXPECT_EQ(last.result, nullptr);
        }
        ExpectLibraryWorksInFull();
    });
}

class StructureAllocationFailure : public ::testing::TestWithParam<int> {};

TEST_P(StructureAllocationFailure, OfSeveralItemTypes) {
    const int kind = GetParam();
    InFreshProcess(SweepColors, [kind] {
        StartLibraryForCounting();
        for (const int type : {1, 2, 4, 7, 9, 10}) {
            const std::string label = "GetStruct" + std::to_string(kind) + "(" + std::to_string(type) + ", 12)";
            const Outcome last = SweepAllocationFailures(label, [=] { return GetStruct(kind, type, 12); });
            SCOPED_TRACE(label);
            EXPECT_EQ(last.output, "");
            ASSERT_NE(last.result, nullptr);
            EXPECT_EQ(CheckStruct(kind, type, last.result, 12).problem, "");
            ReleaseStruct(kind, type, last.result);
        }
        ExpectLibraryWorksInFull();
    });
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StructureAllocationFailure, ::testing::Range(1, 6));

// Whether the child's run had its chosen allocation fail, told to the
// parent through a page both share.
class SharedFlag {
public:
    SharedFlag()
        : page_(static_cast<bool*>(
              mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {}
    ~SharedFlag() { munmap(page_, sizeof(bool)); }
    SharedFlag(const SharedFlag&) = delete;
    SharedFlag& operator=(const SharedFlag&) = delete;

    bool valid() const { return page_ != MAP_FAILED; }
    bool& value() { return *page_; }

private:
    bool* page_;
};

// The first call loads "Colors.txt"; each of its allocations fails in a
// process of its own, since only the first call loads. A failure while
// loading leaves the pool empty and the library uninitialised, so the next
// call loads the whole list; a failure after it keeps the whole list.
void SweepFirstCall(const std::string& label, const std::function<void*()>& call, int itemType) {
    SharedFlag injected;
    ASSERT_TRUE(injected.valid());
    for (std::size_t n = 1;; ++n) {
        SCOPED_TRACE(label + ", allocation " + std::to_string(n) + " failing");
        injected.value() = false;
        InFreshProcess(SweepColors, [&] {
            const FailedRun run = RunFailingAllocation(n, call);
            injected.value() = run.failureInjected;
            if (!run.failureInjected) {
                ExpectItem(itemType, run.outcome, "");
                ExpectPoolWhole();
                return;
            }
            EXPECT_EQ(run.outcome.output, "std::bad_alloc\n");
            EXPECT_EQ(run.outcome.result, nullptr);
            EXPECT_EQ(lib::Initialised, !lib::ColorPool.empty());
            // The names the call loaded are the process's, not a leak: they
            // are counted by dropping them, and then loaded again.
            std::ptrdiff_t poolBlocks = 0;
            if (!lib::ColorPool.empty()) {
                ExpectPoolWhole();
                const std::ptrdiff_t withPool = LiveAllocations();
                lib::ColorPool = lib::NamePool();
                poolBlocks = withPool - LiveAllocations();
                lib::LoadColors();
            }
            EXPECT_EQ(run.blocksAdded, poolBlocks);
            ExpectLibraryWorksInFull();
            ExpectPoolWhole();
        });
        if (::testing::Test::HasFailure()) return;
        if (!injected.value()) {
            EXPECT_GT(n, 1U) << label << " made no allocation: the counting allocator is not in use";
            return;
        }
    }
}

TEST(AllocationFailure, FirstCallLoadingColors) {
    const auto drawnItem = [](int type) { return [type] { return GetItem(type, nullptr); }; };
    SweepFirstCall("first GetItem(5, null)", drawnItem(5), 5);
    SweepFirstCall("first GetItem(1, null)", drawnItem(1), 1);
}

} // namespace
} // namespace brindle::testing
