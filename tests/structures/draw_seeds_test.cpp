// A structure reads one seed per item it builds, and builds an item only for
// a draw that it places: a duplicate draw is dropped before anything is
// built for it, reading no seed and allocating nothing, but still drawing
// its code, so that every placed item has the code it would have if each
// draw had built its item. A failed read ends the build at the item whose
// seed it was to be, with the identifiers drawn as if each seed had been
// read at its own item.
#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"
#include "calendar/seed_source.h"
#include "core/codes.h"
#include "core/process_state.h"
#include "support/allocation_log.h"
#include "support/counted_seeds.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {

int SystemCalls = 0; // calls of getrandom in this process

namespace {

// Twelve names, so that a structure of ten draws many duplicates.
const char* const FewColors = "Amber Glow\nAsh Grey\nBlue Bell\nBlue Jay\nCoral Reef\nCyan Sky\n"
                              "Dark Olive\nDusty Rose\nEmber Red\nFern Green\nGold Leaf\nHazel Wood\n";

// The draws a build of count items makes, from the identifiers it will draw:
// the number of each draw (from 1) that places an item, by its identifier.
std::map<std::string, int> PlacingDraws(int count, int& draws) {
    std::map<std::string, int> placing;
    draws = 0;
    for (const std::string& id : NextDrawnIds(10000)) {
        ++draws;
        placing.emplace(id, draws);
        if (static_cast<int>(placing.size()) == count) return placing;
    }
    return {};
}

// The code of every draw from now on, one each, as if each built its item.
std::vector<lib::Code> CodesOfDraws(int draws) {
    lib::BlockMt19937 engine = lib::CodeEngine;
    std::vector<lib::Code> codes;
    for (int k = 0; k < draws; ++k) {
        std::normal_distribution<double> normal(lib::CodeMean, lib::CodeSigma);
        codes.push_back(lib::CodeFromReal(normal(engine)));
    }
    return codes;
}

// The process's seeds, forced to come from the system's call.
class SystemSeeds final : public lib::SeedReader {
public:
    std::uint32_t Read() override { return source.Read(); }
    void ReadMany(std::uint32_t* seeds, std::size_t count, std::size_t& read) override {
        source.Read(seeds, count, read);
    }
    lib::SeedSource source{"getrandom"};
};

struct CodesById : StructVisitor {
    std::map<std::string, lib::Code> codes;
    template <class ItemT>
    bool Item(const ItemT& item, int) {
        codes[item.Id] = item.Code;
        return true;
    }
};

TEST(DrawSeeds, ABuildReadsOneSeedPerItemAndDropsDuplicatesBeforeBuildingThem) {
    InFreshProcess(FewColors, [] {
        StartLibrary();
        ReleaseStruct(1, 1, GetStruct1(1, 1)); // sets up what lives until exit
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (const int type : {1, 4, 9}) {
                for (const int count : {1, 7, 10, 12}) {
                    SCOPED_TRACE("kind " + std::to_string(kind) + ", type " + std::to_string(type) + ", " +
                                 std::to_string(count) + " items");
                    int draws = 0;
                    const std::map<std::string, int> placing = PlacingDraws(count, draws);
                    ASSERT_EQ(static_cast<int>(placing.size()), count);
                    const std::vector<lib::Code> codes = CodesOfDraws(draws);
                    CountedSeeds seeds;
                    const std::size_t live = LiveAllocations();
                    const std::size_t made = AllocationsMade();
                    void* root = lib::TheGenerator.CreateStruct(kind, type, count, seeds);
                    ASSERT_NE(root, nullptr);
                    EXPECT_EQ(seeds.reads, count);
                    EXPECT_EQ(AllocationsMade() - made, LiveAllocations() - live) << "a block made and dropped";
                    CodesById found;
                    WalkStruct(kind, type, root, found);
                    for (const auto& [id, draw] : placing)
                        EXPECT_EQ(found.codes[id], codes[static_cast<std::size_t>(draw - 1)]) << id;
                    ReleaseStruct(kind, type, root);
                }
            }
        }
    });
}

TEST(DrawSeeds, AFailedReadEndsTheBuildAtTheItemWhoseSeedItWasToBe) {
    InFreshProcess(FewColors, [] {
        StartLibrary();
        for (const int failAt : {1, 5, 12}) {
            SCOPED_TRACE("read " + std::to_string(failAt) + " failing");
            int draws = 0;
            const std::map<std::string, int> placing = PlacingDraws(failAt, draws);
            ASSERT_EQ(static_cast<int>(placing.size()), failAt);
            const std::vector<std::string> ahead = NextDrawnIds(draws + 1);
            CountedSeeds seeds(failAt);
            const Outcome outcome = Capture([&] { return lib::TheGenerator.CreateStruct(2, 5, 12, seeds); });
            EXPECT_EQ(outcome.result, nullptr);
            EXPECT_EQ(outcome.output, "seed source failed\n");
            // The draws up to the one that placed item failAt, each with its identifier.
            EXPECT_EQ(NextDrawnIds(1).front(), ahead[static_cast<std::size_t>(draws)]);
        }
    });
}

#if defined(__linux__)
// Where the processor has no random-number instruction, the seeds come from
// the system's call, which this binary counts (its own getrandom stands in
// for the C library's).
TEST(DrawSeeds, FromTheSystemCallAStructureReadsItsSeedsInOneCallOrTwo) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        SystemSeeds seeds;
        ASSERT_EQ(seeds.source.Token(), "getrandom");
        for (const int count : {1, 17, 100}) {
            const int before = SystemCalls;
            void* root = lib::TheGenerator.CreateStruct(4, 5, count, seeds);
            ASSERT_NE(root, nullptr);
            EXPECT_GE(SystemCalls - before, 1) << count << " items";
            EXPECT_LE(SystemCalls - before, 2) << count << " items";
            ReleaseStruct(4, 5, root);
        }
    });
}
#endif

} // namespace
} // namespace brindle::testing

#if defined(__linux__)
ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
    ++brindle::testing::SystemCalls;
    return syscall(SYS_getrandom, buffer, length, flags);
}
#endif
