// Every benchmark here builds and releases what it measures in each
// iteration, the floor alike, so that both sides pay for the same releases.
#include <benchmark/benchmark.h>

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

// The allocations of a benchmark's timed loop, reported per item: all that
// were made, and the part that the results still held when handed out.
class AllocationTally {
public:
    explicit AllocationTally(int itemsPerCall) : itemsPerCall_(itemsPerCall), start_(CurrentAllocations()) {}

    template <class Call>
    auto Measure(Call&& call) {
        const std::int64_t before = CurrentAllocations().Live();
        auto result = call();
        owned_ += CurrentAllocations().Live() - before;
        return result;
    }

    void Report(benchmark::State& state) const {
        const double items = static_cast<double>(state.iterations()) * itemsPerCall_;
        state.counters[ItemsCounter] = itemsPerCall_;
        state.counters[AllocsCounter] = static_cast<double>(CurrentAllocations().allocated - start_.allocated) / items;
        state.counters[OwnedCounter] = static_cast<double>(owned_) / items;
    }

private:
    int itemsPerCall_;
    AllocationCount start_;
    std::int64_t owned_ = 0;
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

void Item(benchmark::State& state, Fixtures& fixtures, int itemType) {
    fixtures.Use(Pool::Default);
    AllocationTally tally(1);
    for (auto _ : state) {
        void* item = tally.Measure([&] { return GetItem(itemType, nullptr); });
        if (item == nullptr) {
            state.SkipWithError("GetItem failed");
            break;
        }
        ReleaseItem(itemType, item);
    }
    tally.Report(state);
}

using StructCall = void*(BRINDLE_CALL*)(int, int);
constexpr StructCall StructCalls[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};

void Struct(benchmark::State& state, Fixtures& fixtures, int kind, int itemType, int count) {
    fixtures.Use(Pool::Default);
    const StructCall call = StructCalls[kind - 1];
    AllocationTally tally(count);
    for (auto _ : state) {
        void* root = tally.Measure([&] { return call(itemType, count); });
        if (root == nullptr) {
            state.SkipWithError("GetStruct failed");
            break;
        }
        ReleaseStruct(kind, itemType, root);
    }
    tally.Report(state);
}

} // namespace

void RegisterItemBenchmarks(Fixtures& fixtures) {
    for (int itemType = FirstItemType; itemType <= LastItemType; ++itemType) {
        VisitItemType(itemType, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            benchmark::RegisterBenchmark(FloorName(itemType).c_str(), Floor<ItemT>, std::cref(fixtures));
        });
        benchmark::RegisterBenchmark(GetItemName(itemType).c_str(), Item, std::ref(fixtures), itemType);
        for (const int structType : StructItemTypes) {
            if (structType != itemType) continue;
            for (int kind = 1; kind <= 5; ++kind) {
                for (const int count : StructCounts) {
                    benchmark::RegisterBenchmark(StructName(kind, itemType, count).c_str(), Struct,
                                                 std::ref(fixtures), kind, itemType, count);
                }
            }
        }
    }
}

} // namespace brindle::bench
