// The benchmark suite. Runs every benchmark, then prints the ratios that
// matter. Takes the usual Google Benchmark flags; the defaults below make the
// ratios steady on a busy machine, and any flag given overrides its default.
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <vector>

#include "fixtures.h"
#include "ratio_reporter.h"
#include "suite.h"

namespace {

// Several short repetitions of every benchmark, shuffled together, so that a
// slow spell of the machine spreads over all of them instead of skewing the
// ratio of two neighbours; the report takes the medians.
char defaultRepetitions[] = "--benchmark_repetitions=5";
char defaultMinTime[] = "--benchmark_min_time=0.05";
char defaultInterleaving[] = "--benchmark_enable_random_interleaving=true";
char defaultAggregatesOnly[] = "--benchmark_display_aggregates_only=true";

std::vector<char*> WithDefaults(int argc, char** argv) {
    std::vector<char*> args{argv[0], defaultRepetitions, defaultMinTime, defaultInterleaving, defaultAggregatesOnly};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = WithDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    try {
        brindle::bench::Fixtures fixtures;
        brindle::bench::RegisterItemBenchmarks(fixtures);
        brindle::bench::RegisterPoolBenchmarks(fixtures);
        brindle::bench::RegisterCheckBenchmarks();
        brindle::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& failure) {
        std::cerr << "brindle_bench: " << failure.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
