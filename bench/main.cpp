// The benchmark suite. Runs every benchmark, then prints the ratios that
// matter. Takes the usual Google Benchmark flags; the defaults below make the
// ratios steady on a busy machine, and any flag given overrides its default.
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "previous_release.h"
#include "ratio_reporter.h"
#include "suite.h"

namespace {

// Three short repetitions of every benchmark, shuffled together, so that a
// slow spell of the machine spreads over all of them instead of skewing the
// ratio of two neighbours; the report takes the medians. A run takes about
// a minute. The long run (--long) repeats five times, four times as long
// each, and adds the structures of one item.
char defaultRepetitions[] = "--benchmark_repetitions=3";
char defaultMinTime[] = "--benchmark_min_time=0.05";
char longRepetitions[] = "--benchmark_repetitions=5";
char longMinTime[] = "--benchmark_min_time=0.2";
char defaultInterleaving[] = "--benchmark_enable_random_interleaving=true";
char defaultAggregatesOnly[] = "--benchmark_display_aggregates_only=true";

// --large_list_names=N: the size of the list whose loading is measured for
// memory (8,000,000 names unless given). It, --long and --previous are taken
// out before Google Benchmark sees the flags, as is --beside.
constexpr char LargeListFlag[] = "--large_list_names=";
constexpr char LongFlag[] = "--long";
// --previous=PATH: the previous release's shared library, whose calls are
// then clocked beside the current library's.
constexpr char PreviousFlag[] = "--previous=";
// --beside=PATH: another build of the current code (by another compiler,
// say), clocked beside this one in the previous release's place.
constexpr char BesideFlag[] = "--beside=";

struct Options {
    long largeNames = brindle::bench::DefaultLargeNames;
    std::string previous;
    bool otherBuild = false;
    brindle::bench::RunLength length;
    std::vector<char*> benchmarkArgs;
};

Options Parse(int argc, char** argv) {
    Options options;
    bool longRun = false;
    std::vector<char*> given;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind(LargeListFlag, 0) == 0) {
            options.largeNames = std::stol(arg.substr(sizeof LargeListFlag - 1));
        } else if (arg.rfind(PreviousFlag, 0) == 0) {
            options.previous = arg.substr(sizeof PreviousFlag - 1);
        } else if (arg.rfind(BesideFlag, 0) == 0) {
            options.previous = arg.substr(sizeof BesideFlag - 1);
            options.otherBuild = true;
        } else if (arg == LongFlag) {
            longRun = true;
        } else {
            given.push_back(argv[k]);
        }
    }
    if (longRun) options.length.shortestStructure = 1;
    // Flags given later override the defaults.
    options.benchmarkArgs = {argv[0], longRun ? longRepetitions : defaultRepetitions,
                             longRun ? longMinTime : defaultMinTime, defaultInterleaving, defaultAggregatesOnly};
    options.benchmarkArgs.insert(options.benchmarkArgs.end(), given.begin(), given.end());
    options.benchmarkArgs.push_back(nullptr);
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::exception&) {
        std::cerr << "brindle_bench: " << LargeListFlag << " takes a number of names\n";
        return 1;
    }
    if (options.largeNames < 1) {
        std::cerr << "brindle_bench: the large list needs at least one name\n";
        return 1;
    }
    std::vector<char*>& args = options.benchmarkArgs;
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    try {
        if (!options.previous.empty()) brindle::bench::PreviousRelease::Load(options.previous, options.otherBuild);
        brindle::bench::Fixtures fixtures(options.largeNames);
        brindle::bench::RegisterItemBenchmarks(fixtures, options.length);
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
