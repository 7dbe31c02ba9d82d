// Every benchmark here builds and releases what it measures in each
// iteration, the floor and the limit alike, so that every side pays for the
// same releases. GetItem and the structures also report their cost against a
// floor and a limit paired with them in the same loop, their calls clocked
// in stretches of ItemsTimedTogether items at least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "allocation_tally.h"
#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "floor.h"
#include "floor_pairing.h"
#include "limit.h"
#include "names.h"
#include "previous_release.h"
#include "structures/shapes.h"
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

// GetItem, or one structure kind, for items of type ItemT beside the floor
// and limit, and beside the previous release where it is loaded: calls(n)
// makes n calls and gives false if one failed, previous(n) the same calls
// of the previous release. Which of the two releases goes first alternates.
//
// smaller(n), where given, makes n smaller structures of smallerCount items
// each, about as many items in all as the calls make.
template <class ItemT, class Limit, class Calls, class PreviousCalls, class SmallerCalls = std::nullptr_t>
void Paired(benchmark::State& state, Fixtures& fixtures, Limit limit, int itemsPerCall, Calls&& calls,
            PreviousCalls&& previous, SmallerCalls&& smaller = nullptr, int smallerCount = 0) {
    fixtures.Use(Pool::Default);
    const int callsTogether = CallsTimedTogether(itemsPerCall);
    const int smallerCalls = smallerCount > 0 ? (callsTogether * itemsPerCall + smallerCount - 1) / smallerCount : 0;
    AllocationTally tally(itemsPerCall);
    FloorPairing<ItemT, Limit> pairing(fixtures, std::move(limit));
    bool previousFirst = false;
    bool made = true;
    const auto timePrevious = [&] {
        if (PreviousRelease::Loaded()) pairing.TimedPreviousCalls(state, [&] { made = previous(callsTogether); });
    };
    for (auto _ : state) {
        previousFirst = !previousFirst;
        if (previousFirst) timePrevious();
        bool madeNow = false;
        pairing.TimedCalls([&] { madeNow = calls(tally, callsTogether); });
        if (!previousFirst) timePrevious();
        if constexpr (!std::is_null_pointer_v<std::decay_t<SmallerCalls>>) {
            pairing.TimedSmallerCalls(
                state, [&] { made = made && smaller(smallerCalls); }, smallerCalls * smallerCount,
                callsTogether * itemsPerCall);
        }
        if (!madeNow || !made) {
            state.SkipWithError("a call failed");
            break;
        }
        pairing.BuildBeside(state, callsTogether * itemsPerCall);
    }
    tally.Report(state, callsTogether);
    pairing.Report(state);
}

template <class ItemT>
void Item(benchmark::State& state, Fixtures& fixtures) {
    Paired<ItemT>(
        state, fixtures, LooseLimit<ItemT>(fixtures.DefaultNames()), 1,
        [](AllocationTally& tally, int calls) {
            bool made = true;
            for (int k = 0; k < calls; ++k) {
                void* item = tally.Measure([] { return GetItem(ItemNumber<ItemT>, nullptr); });
                made = made && item != nullptr;
                ReleaseItem(static_cast<ItemT*>(item));
            }
            return made;
        },
        [](int calls) {
            bool made = true;
            for (int k = 0; k < calls; ++k) {
                void* item = PreviousRelease::GetItem(ItemNumber<ItemT>, nullptr);
                made = made && item != nullptr;
                ReleaseItem(static_cast<ItemT*>(item));
            }
            return made;
        });
}

// calls structures of count items, made by get(kind, type, count).
template <int Kind, class ItemT, class Get>
bool MakeStructs(int calls, int count, Get&& get) {
    bool made = true;
    for (int k = 0; k < calls; ++k) {
        void* root = get(Kind, ItemNumber<ItemT>, count);
        made = made && root != nullptr;
        ReleaseStruct(Kind, ItemNumber<ItemT>, root);
    }
    return made;
}

template <int Kind, class ItemT>
void Struct(benchmark::State& state, Fixtures& fixtures, int count) {
    FiledLimit<lib::Shape<Kind>, ItemT> limit(fixtures.DefaultNames(), count);
    const auto library = [](int, int type, int items) { return StructKind<Kind>::Get(type, items); };
    const auto calls = [=](AllocationTally& tally, int n) {
        return MakeStructs<Kind, ItemT>(n, count, [&](int kind, int type, int items) {
            return tally.Measure([&] { return library(kind, type, items); });
        });
    };
    const auto previous = [=](int n) { return MakeStructs<Kind, ItemT>(n, count, PreviousRelease::GetStruct); };
    const int smallerCount = SmallerBeside(count);
    if (smallerCount == 0) {
        Paired<ItemT>(state, fixtures, std::move(limit), count, calls, previous);
        return;
    }
    const auto smaller = [=](int n) { return MakeStructs<Kind, ItemT>(n, smallerCount, library); };
    Paired<ItemT>(state, fixtures, std::move(limit), count, calls, previous, smaller, smallerCount);
}

// Whether type is one of list.
template <std::size_t N>
bool Contains(const int (&list)[N], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

} // namespace

void RegisterItemBenchmarks(Fixtures& fixtures, const RunLength& length) {
    for (int itemType = FirstItemType; itemType <= LastItemType; ++itemType) {
        VisitItemType(itemType, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            benchmark::RegisterBenchmark(FloorName(itemType).c_str(), Reference<FloorBuilder<ItemT>>,
                                         std::cref(fixtures));
            benchmark::RegisterBenchmark(LimitName(itemType).c_str(), Reference<LimitBuilder<ItemT>>,
                                         std::cref(fixtures));
            benchmark::RegisterBenchmark(GetItemName(itemType).c_str(), Item<ItemT>, std::ref(fixtures));
            if (!Contains(StructItemTypes, itemType)) return;
            for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
                for (const int count : StructCounts) {
                    if (count < length.shortestStructure) continue;
                    if (count == StepAbove && !Contains(StepItemTypes, itemType)) continue;
                    VisitStructKind(kind, [&](auto entry) {
                        benchmark::RegisterBenchmark(StructName(kind, itemType, count).c_str(),
                                                     Struct<decltype(entry)::Number, ItemT>, std::ref(fixtures), count);
                    });
                }
            }
        });
    }
}

} // namespace brindle::bench
