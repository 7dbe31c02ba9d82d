#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "core/owned_text.h"
#include "core/process_state.h"
#include "names.h"
#include "suite.h"

namespace brindle::bench {
namespace {

void Draw(benchmark::State& state, Fixtures& fixtures, Pool pool) {
    fixtures.Use(pool);
    for (auto _ : state) {
        const OwnedText id = TheGenerator.RandomId();
        benchmark::DoNotOptimize(id.get());
    }
}

// The first call of a process, again and again: the library is put back to
// its state before first use (an empty pool, not yet started) outside the
// timing, and the first call loads the list from the current directory. The
// old pool's release is not timed, as it is not in the getline loop either.
void FirstCall(benchmark::State& state, Fixtures& fixtures) {
    fixtures.EnterWithoutLoading(Pool::Sparse);
    constexpr int itemType = 3;
    for (auto _ : state) {
        state.PauseTiming();
        ColorPool = NamePool();
        Initialised = false;
        state.ResumeTiming();

        void* item = GetItem(itemType, nullptr);

        state.PauseTiming();
        if (item == nullptr) {
            state.SkipWithError("the first call failed");
            break;
        }
        ReleaseItem(itemType, item);
        state.ResumeTiming();
    }
}

void GetlineLoop(benchmark::State& state, const Fixtures& fixtures) {
    const std::string path = fixtures.ColorsFile(Pool::Sparse);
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
    benchmark::RegisterBenchmark(DenseDrawName, Draw, std::ref(fixtures), Pool::Dense);
    benchmark::RegisterBenchmark(SparseDrawName, Draw, std::ref(fixtures), Pool::Sparse);
    benchmark::RegisterBenchmark(FirstCallLoadName, FirstCall, std::ref(fixtures))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(GetlineLoadName, GetlineLoop, std::cref(fixtures))->Unit(benchmark::kMillisecond);
}

} // namespace brindle::bench
