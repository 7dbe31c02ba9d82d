// Every benchmark here builds and releases what it measures in each
// iteration, the floor and the limit alike, so that every side pays for the
// same releases. GetItem and the structures also report their cost against a
// floor and a limit paired with them in the same loop.
#include <benchmark/benchmark.h>

#include "allocation_tally.h"
#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "floor.h"
#include "floor_pairing.h"
#include "limit.h"
#include "names.h"
#include "suite.h"

namespace brindle::bench {
namespace {

// The floor or the limit on its own, by Builder.
template <class Builder>
void Reference(benchmark::State& state, const Fixtures& fixtures) {
    Builder builder(fixtures.DefaultNames());
    AllocationTally tally(1);
    for (auto _ : state) {
        auto* item = tally.Measure([&] { return builder.Build(); });
        benchmark::DoNotOptimize(item);
        ReleaseItem(item);
    }
    tally.Report(state);
}

template <class ItemT>
void Item(benchmark::State& state, Fixtures& fixtures) {
    fixtures.Use(Pool::Default);
    constexpr int itemType = ItemNumber<ItemT>;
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
    constexpr int itemType = ItemNumber<ItemT>;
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
            benchmark::RegisterBenchmark(FloorName(itemType).c_str(), Reference<FloorBuilder<ItemT>>,
                                         std::cref(fixtures));
            benchmark::RegisterBenchmark(LimitName(itemType).c_str(), Reference<LimitBuilder<ItemT>>,
                                         std::cref(fixtures));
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
