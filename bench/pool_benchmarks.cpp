#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "alloc_count.h"
#include "brindle.h"
#include "brindle/release.hpp"
#include "core/identifiers.h"
#include "core/owned_text.h"
#include "core/process_state.h"
#include "floor_pairing.h"
#include "names.h"
#include "suite.h"

namespace brindle::bench {
namespace {

// The seconds of ItemsTimedTogether identifier draws from pool, made the
// library's colour pool for them.
double DrawSeconds(lib::NamePool& pool) {
    std::swap(lib::ColorPool, pool);
    lib::NameDistribution =
        std::uniform_int_distribution<std::int32_t>(0, static_cast<std::int32_t>(lib::ColorPool.DrawableCount()) - 1);
    const double start = ThreadSeconds();
    for (int k = 0; k < ItemsTimedTogether; ++k) {
        const lib::OwnedText id = lib::TheGenerator.RandomId();
        benchmark::DoNotOptimize(id.get());
    }
    const double seconds = ThreadSeconds() - start;
    std::swap(lib::ColorPool, pool);
    return seconds;
}

// Identifier draws from the sparse pool and from the dense one, in turns of
// ItemsTimedTogether draws each within one loop, so that a slow spell of the
// machine weighs on both alike; the library's own pool is put back after
// every turn.
void SparseBesideDense(benchmark::State& state, Fixtures& fixtures) {
    fixtures.Use(Pool::Default);
    lib::NamePool sparse = fixtures.Load(Pool::Sparse);
    lib::NamePool dense = fixtures.Load(Pool::Dense);
    const auto restore = lib::NameDistribution;
    double sparseSeconds = 0, denseSeconds = 0;
    for (auto _ : state) {
        sparseSeconds += DrawSeconds(sparse);
        denseSeconds += DrawSeconds(dense);
    }
    lib::NameDistribution = restore;
    state.SetItemsProcessed(state.iterations() * 2 * ItemsTimedTogether);
    if (denseSeconds > 0) state.counters[VersusDenseCounter] = sparseSeconds / denseSeconds;
}

constexpr int FirstCallItemType = 3;

// The first call of a process, again and again: the library is put back to
// its state before first use (an empty pool, not yet started) outside the
// timing, and the first call loads the list from the current directory. The
// old pool's release is not timed, as it is not in the getline loop either.
// kind 0 asks for an item, 1 to 5 for a structure of 100 items of that kind.
void FirstCall(benchmark::State& state, Fixtures& fixtures, Pool pool, int kind) {
    fixtures.EnterWithoutLoading(pool);
    for (auto _ : state) {
        state.PauseTiming();
        lib::ColorPool = lib::NamePool();
        lib::Initialised = false;
        state.ResumeTiming();

        void* result = kind == 0 ? GetItem(FirstCallItemType, nullptr) : GetStruct1(FirstCallItemType, 100);

        state.PauseTiming();
        if (result == nullptr) {
            state.SkipWithError("the first call failed");
            break;
        }
        if (kind == 0) {
            ReleaseItem(FirstCallItemType, result);
        } else {
            ReleaseStruct(kind, FirstCallItemType, result);
        }
        state.ResumeTiming();
    }
}

// Loading the large list as the first call does, with the heap's peak and
// what the pool holds measured against the file's size. Each iteration
// starts from an empty pool; the old one's release is not part of the peak.
void LoadPeak(benchmark::State& state, Fixtures& fixtures) {
    fixtures.EnterWithoutLoading(Pool::Large);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(fixtures.ColorsFile(Pool::Large)));
    double peak = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lib::ColorPool = lib::NamePool();
        const std::uint64_t before = LiveBytes();
        ResetPeakBytes();
        state.ResumeTiming();

        lib::LoadColors();

        state.PauseTiming();
        peak = std::max(peak, static_cast<double>(PeakBytes() - before));
        held = std::max(held, static_cast<double>(LiveBytes() - before));
        if (lib::ColorPool.size() != static_cast<std::size_t>(fixtures.LargeNames())) {
            state.SkipWithError("the large list did not load whole");
            break;
        }
        state.ResumeTiming();
    }
    lib::ColorPool = lib::NamePool();
    state.counters[PeakCounter] = peak / fileBytes;
    state.counters[HeldCounter] = held / fileBytes;
    state.counters[NamesCounter] = static_cast<double>(fixtures.LargeNames());
}

void GetlineLoop(benchmark::State& state, const Fixtures& fixtures, Pool pool) {
    const std::string path = fixtures.ColorsFile(pool);
    std::vector<std::string> lines;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string>().swap(lines);
        state.ResumeTiming();

        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
}

} // namespace

void RegisterPoolBenchmarks(Fixtures& fixtures) {
    benchmark::RegisterBenchmark(SparseBesideDenseName, SparseBesideDense, std::ref(fixtures));
    benchmark::RegisterBenchmark(FirstCallSparseName, FirstCall, std::ref(fixtures), Pool::Sparse, 0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(GetlineSparseName, GetlineLoop, std::cref(fixtures), Pool::Sparse)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(FirstCallDenseName, FirstCall, std::ref(fixtures), Pool::Different, 0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(FirstStructName, FirstCall, std::ref(fixtures), Pool::Different, 1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(GetlineDenseName, GetlineLoop, std::cref(fixtures), Pool::Different)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(LoadPeakName, LoadPeak, std::ref(fixtures))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace brindle::bench
