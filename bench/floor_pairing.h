// Clocking the library beside the floor and the limit inside one benchmark
// loop.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include "brindle/release.hpp"
#include "fixtures.h"
#include "floor.h"
#include "limit.h"
#include "names.h"

namespace brindle::bench {

// CPU time of this thread.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The library's cost against the floor's and the limit's, paired iteration by
// iteration: after each timed call the same number of floor items and of
// limit items is built with the benchmark's timing paused, and all three are
// clocked here. A slow spell of the machine then weighs on both sides of a
// ratio alike.
template <class ItemT>
class FloorPairing {
public:
    explicit FloorPairing(const Fixtures& fixtures)
        : floor_(fixtures.DefaultNames()), limit_(fixtures.DefaultNames()) {}

    template <class Call>
    void TimedCall(Call&& call) {
        const double start = ThreadSeconds();
        call();
        librarySeconds_ += ThreadSeconds() - start;
    }

    void FloorBeside(benchmark::State& state, int items) {
        state.PauseTiming();
        floorSeconds_ += BuildSeconds(floor_, items);
        limitSeconds_ += BuildSeconds(limit_, items);
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        if (floorSeconds_ > 0) state.counters[VersusFloorCounter] = librarySeconds_ / floorSeconds_;
        if (limitSeconds_ > 0) state.counters[VersusLimitCounter] = librarySeconds_ / limitSeconds_;
    }

private:
    template <class Builder>
    static double BuildSeconds(Builder& builder, int items) {
        const double start = ThreadSeconds();
        for (int k = 0; k < items; ++k) ReleaseItem(builder.Build());
        return ThreadSeconds() - start;
    }

    FloorBuilder<ItemT> floor_;
    LimitBuilder<ItemT> limit_;
    double librarySeconds_ = 0;
    double floorSeconds_ = 0;
    double limitSeconds_ = 0;
};

} // namespace brindle::bench
