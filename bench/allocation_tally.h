// Counting what the measured calls of a benchmark allocate.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_count.h"
#include "names.h"

namespace brindle::bench {

// The allocations of the calls a benchmark measures, reported per item: all
// that a call made, and the part that its result still held when handed out.
class AllocationTally {
public:
    explicit AllocationTally(int itemsPerCall) : itemsPerCall_(itemsPerCall) {}

    template <class Call>
    auto Measure(Call&& call) {
        const AllocationCount before = CurrentAllocations();
        auto result = call();
        const AllocationCount after = CurrentAllocations();
        allocated_ += after.allocated - before.allocated;
        owned_ += after.Live() - before.Live();
        return result;
    }

    // callsPerIteration: how many calls each iteration of the benchmark made.
    void Report(benchmark::State& state, int callsPerIteration = 1) const {
        const double items = static_cast<double>(state.iterations()) * itemsPerCall_ * callsPerIteration;
        state.counters[ItemsCounter] = itemsPerCall_ * callsPerIteration;
        state.counters[AllocsCounter] = static_cast<double>(allocated_) / items;
        state.counters[OwnedCounter] = static_cast<double>(owned_) / items;
    }

private:
    int itemsPerCall_;
    std::uint64_t allocated_ = 0;
    std::int64_t owned_ = 0;
};

} // namespace brindle::bench
