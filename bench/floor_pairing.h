// Clocking the library beside the floor inside one benchmark loop.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include "brindle/release.hpp"
#include "fixtures.h"
#include "floor.h"
#include "names.h"

namespace brindle::bench {

// CPU time of this thread.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The library's cost against the floor's, paired iteration by iteration: after
// each timed call the same number of floor items is built with the
// benchmark's timing paused, and both are clocked here. A slow spell of the
// machine then weighs on both sides of the ratio alike.
template <class ItemT>
class FloorPairing {
public:
    explicit FloorPairing(const Fixtures& fixtures) : floor_(fixtures.DefaultNames()) {}

    template <class Call>
    void TimedCall(Call&& call) {
        const double start = ThreadSeconds();
        call();
        librarySeconds_ += ThreadSeconds() - start;
    }

    void FloorBeside(benchmark::State& state, int items) {
        state.PauseTiming();
        const double start = ThreadSeconds();
        for (int k = 0; k < items; ++k) ReleaseItem(floor_.Build());
        floorSeconds_ += ThreadSeconds() - start;
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        if (floorSeconds_ > 0) state.counters[VersusFloorCounter] = librarySeconds_ / floorSeconds_;
    }

private:
    FloorBuilder<ItemT> floor_;
    double librarySeconds_ = 0;
    double floorSeconds_ = 0;
};

} // namespace brindle::bench
