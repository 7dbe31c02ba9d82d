// Clocking the library beside the floor and the limit inside one benchmark
// loop.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "brindle/release.hpp"
#include "fixtures.h"
#include "floor.h"
#include "limit.h"
#include "median.h"
#include "names.h"

namespace brindle::bench {

// CPU time of this thread. A read costs about a microsecond on some
// machines, as much as an item: every clocked stretch therefore holds at
// least ItemsTimedTogether items.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline constexpr int ItemsTimedTogether = 128;

// One floor item for every FloorShare items of the library's: the floor
// costs ten times as much and needs fewer samples to be steady, and the
// suite stays short.
inline constexpr int FloorShare = 8;

// The calls of one clocked stretch, for calls of itemsPerCall items each.
constexpr int CallsTimedTogether(int itemsPerCall) { return (ItemsTimedTogether + itemsPerCall - 1) / itemsPerCall; }

// The library's cost against the floor's and the limit's, paired iteration by
// iteration: after each clocked stretch of library calls, floor items and as
// many limit items as the calls made (loose or filed, by Limit) are built
// with the benchmark's timing paused, and all three are clocked here. A slow
// spell of the machine then weighs on both sides of a ratio alike.
template <class ItemT, class Limit>
class FloorPairing {
public:
    FloorPairing(const Fixtures& fixtures, Limit limit) : floor_(fixtures.DefaultNames()), limit_(std::move(limit)) {}

    template <class Calls>
    void TimedCalls(Calls&& calls) {
        const double start = ThreadSeconds();
        calls();
        lastLibrarySeconds_ = ThreadSeconds() - start;
        librarySeconds_ += lastLibrarySeconds_;
    }

    // The same calls on the previous release, clocked with the benchmark's
    // timing paused.
    template <class Calls>
    void TimedPreviousCalls(benchmark::State& state, Calls&& calls) {
        previousSeconds_ += PausedSeconds(state, calls);
    }

    // Calls of smaller structures making items items, about as many as the
    // libraryItems of the last TimedCalls, clocked with the benchmark's
    // timing paused. Their ratio is the median of the ratios of each such
    // pair of stretches: a stretch that a busy machine slowed then weighs
    // no more than any other.
    template <class Calls>
    void TimedSmallerCalls(benchmark::State& state, Calls&& calls, int items, int libraryItems) {
        const double seconds = PausedSeconds(state, calls);
        if (seconds > 0 && lastLibrarySeconds_ > 0)
            smallerRatios_.push_back((lastLibrarySeconds_ / libraryItems) / (seconds / items));
    }

    // items: how many the last TimedCalls made.
    void BuildBeside(benchmark::State& state, int items) {
        state.PauseTiming();
        const int floorItems = std::max(1, items / FloorShare);
        double start = ThreadSeconds();
        for (int k = 0; k < floorItems; ++k) ReleaseItem(floor_.Build());
        floorSeconds_ += ThreadSeconds() - start;
        start = ThreadSeconds();
        limit_.Build(items);
        limitSeconds_ += ThreadSeconds() - start;
        libraryItems_ += items;
        floorItems_ += floorItems;
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        const double library = librarySeconds_ / libraryItems_;
        if (floorSeconds_ > 0) state.counters[VersusFloorCounter] = library / (floorSeconds_ / floorItems_);
        if (limitSeconds_ > 0) state.counters[VersusLimitCounter] = library / (limitSeconds_ / libraryItems_);
        if (previousSeconds_ > 0) state.counters[VersusPreviousCounter] = librarySeconds_ / previousSeconds_;
        if (!smallerRatios_.empty()) state.counters[VersusSmallerCounter] = Median(smallerRatios_);
    }

private:
    template <class Calls>
    static double PausedSeconds(benchmark::State& state, Calls&& calls) {
        state.PauseTiming();
        const double start = ThreadSeconds();
        calls();
        const double seconds = ThreadSeconds() - start;
        state.ResumeTiming();
        return seconds;
    }

    FloorBuilder<ItemT> floor_;
    Limit limit_;
    double librarySeconds_ = 0;
    double floorSeconds_ = 0;
    double limitSeconds_ = 0;
    double previousSeconds_ = 0; // as many calls as the library's
    double lastLibrarySeconds_ = 0;
    double libraryItems_ = 0;
    double floorItems_ = 0;
    std::vector<double> smallerRatios_; // per item, of each pair of stretches
};

} // namespace brindle::bench
