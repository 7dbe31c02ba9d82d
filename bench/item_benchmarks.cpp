// Every benchmark here builds and releases what it measures in each
// iteration, the floor alike, so that both sides pay for the same releases.
// GetItem and the structures also report their cost against a floor paired
// with them in the same loop.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>

#include "alloc_count.h"
#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "floor.h"
#include "names.h"
#include "suite.h"

namespace brindle::bench {
namespace {

// The allocations of the calls a benchmark measures, reported per item: all
// that a call made, and the part that its result still held when handed out.
class AllocationTally {
public:
    explicit AllocationTally(int itemsPerCall) : itemsPerCall_(itemsPerCall) {}

    template <class Call>
    auto Measure(Call&& call) {
        const AllocationCount before = CurrentAllocations();
        auto result = call();
        const AllocationCount after = CurrentAllocations();
        allocated_ += after.allocated - before.allocated;
        owned_ += after.Live() - before.Live();
        return result;
    }

    void Report(benchmark::State& state) const {
        const double items = static_cast<double>(state.iterations()) * itemsPerCall_;
        state.counters[ItemsCounter] = itemsPerCall_;
        state.counters[AllocsCounter] = static_cast<double>(allocated_) / items;
        state.counters[OwnedCounter] = static_cast<double>(owned_) / items;
    }

private:
    int itemsPerCall_;
    std::uint64_t allocated_ = 0;
    std::int64_t owned_ = 0;
};

// CPU time of this thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The library's cost against the floor's, paired iteration by iteration: after
// each timed call the same number of floor items is built with the
// benchmark's timing paused, and both are clocked here. A slow spell of the
// machine then weighs on both sides of the ratio alike.
template <class ItemT>
class FloorPairing {
public:
    explicit FloorPairing(const Fixtures& fixtures) : floor_(fixtures.DefaultNames()) {}

    template <class Call>
    void TimedCall(Call&& call) {
        const double start = ThreadSeconds();
        call();
        library_ += ThreadSeconds() - start;
    }

    void FloorBeside(benchmark::State& state, int items) {
        state.PauseTiming();
        const double start = ThreadSeconds();
        for (int k = 0; k < items; ++k) ReleaseItem(floor_.Build());
        floor_seconds_ += ThreadSeconds() - start;
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        if (floor_seconds_ > 0) state.counters[VersusFloorCounter] = library_ / floor_seconds_;
    }

private:
    FloorBuilder<ItemT> floor_;
    double library_ = 0;
    double floor_seconds_ = 0;
};

template <class ItemT>
void Floor(benchmark::State& state, const Fixtures& fixtures) {
    FloorBuilder<ItemT> floor(fixtures.DefaultNames());
    AllocationTally tally(1);
    for (auto _ : state) {
        ItemT* item = tally.Measure([&] { return floor.Build(); });
        benchmark::DoNotOptimize(item);
        ReleaseItem(item);
    }
    tally.Report(state);
}

template <class ItemT>
void Item(benchmark::State& state, Fixtures& fixtures) {
    fixtures.Use(Pool::Default);
    constexpr int itemType = ItemNumber<ItemT>::value;
    AllocationTally tally(1);
    FloorPairing<ItemT> pairing(fixtures);
    for (auto _ : state) {
        void* item = nullptr;
        pairing.TimedCall([&] {
            item = tally.Measure([&] { return GetItem(itemType, nullptr); });
            ReleaseItem(static_cast<ItemT*>(item));
        });
        if (item == nullptr) {
            state.SkipWithError("GetItem failed");
            break;
        }
        pairing.FloorBeside(state, 1);
    }
    tally.Report(state);
    pairing.Report(state);
}

using StructCall = void*(BRINDLE_CALL*)(int, int);
constexpr StructCall StructCalls[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};

template <class ItemT>
void Struct(benchmark::State& state, Fixtures& fixtures, int kind, int count) {
    fixtures.Use(Pool::Default);
    constexpr int itemType = ItemNumber<ItemT>::value;
    const StructCall call = StructCalls[kind - 1];
    AllocationTally tally(count);
    FloorPairing<ItemT> pairing(fixtures);
    for (auto _ : state) {
        void* root = nullptr;
        pairing.TimedCall([&] {
            root = tally.Measure([&] { return call(itemType, count); });
            ReleaseStruct(kind, itemType, root);
        });
        if (root == nullptr) {
            state.SkipWithError("GetStruct failed");
            break;
        }
        pairing.FloorBeside(state, count);
    }
    tally.Report(state);
    pairing.Report(state);
}

} // namespace

void RegisterItemBenchmarks(Fixtures& fixtures) {
    const auto isStructType = [](int itemType) {
        for (const int structType : StructItemTypes) {
            if (structType == itemType) return true;
        }
        return false;
    };
    for (int itemType = FirstItemType; itemType <= LastItemType; ++itemType) {
        VisitItemType(itemType, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            benchmark::RegisterBenchmark(FloorName(itemType).c_str(), Floor<ItemT>, std::cref(fixtures));
            benchmark::RegisterBenchmark(GetItemName(itemType).c_str(), Item<ItemT>, std::ref(fixtures));
            if (!isStructType(itemType)) return;
            for (int kind = 1; kind <= 5; ++kind) {
                for (const int count : StructCounts) {
                    benchmark::RegisterBenchmark(StructName(kind, itemType, count).c_str(), Struct<ItemT>,
                                                 std::ref(fixtures), kind, count);
                }
            }
        });
    }
}

} // namespace brindle::bench
