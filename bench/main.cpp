// The benchmark suite. Runs every benchmark, then prints the ratios that
// matter. Takes the usual Google Benchmark flags; the defaults below make the
// ratios steady on a busy machine, and any flag given overrides its default.
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <string>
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

// --large_list_names=N: the size of the list whose loading is measured for
// memory (8,000,000 names unless given), taken out before Google Benchmark
// sees the flags.
constexpr char LargeListFlag[] = "--large_list_names=";

std::vector<char*> WithDefaults(int argc, char** argv, long& largeNames) {
    std::vector<char*> args{argv[0], defaultRepetitions, defaultMinTime, defaultInterleaving, defaultAggregatesOnly};
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind(LargeListFlag, 0) == 0) {
            largeNames = std::stol(arg.substr(sizeof LargeListFlag - 1));
        } else {
            args.push_back(argv[k]);
        }
    }
    args.push_back(nullptr);
    return args;
}

} // namespace

int main(int argc, char** argv) {
    long largeNames = brindle::bench::DefaultLargeNames;
    std::vector<char*> args;
    try {
        args = WithDefaults(argc, argv, largeNames);
    } catch (const std::exception&) {
        std::cerr << "brindle_bench: " << LargeListFlag << " takes a number of names\n";
        return 1;
    }
    if (largeNames < 1) {
        std::cerr << "brindle_bench: the large list needs at least one name\n";
        return 1;
    }
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    try {
        brindle::bench::Fixtures fixtures(largeNames);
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
