// The benchmark suite. Runs every benchmark, then prints the ratios that
// matter; takes the usual Google Benchmark flags (--benchmark_filter,
// --benchmark_min_time, --benchmark_repetitions...).
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

#include "fixtures.h"
#include "ratio_reporter.h"
#include "suite.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        brindle::bench::Fixtures fixtures;
        brindle::bench::RegisterItemBenchmarks(fixtures);
        brindle::bench::RegisterPoolBenchmarks(fixtures);
        brindle::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& failure) {
        std::cerr << "brindle_bench: " << failure.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
