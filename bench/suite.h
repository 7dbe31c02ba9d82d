// Registering the benchmarks, in the order they run.
#pragma once

#include "fixtures.h"

namespace brindle::bench {

// What a run times beyond what its report needs.
struct RunLength {
    int shortestStructure = 10; // structures of fewer items are left out
};

// Floor, limit, GetItem and the structures, item type by item type, all on
// the default colour list.
void RegisterItemBenchmarks(Fixtures& fixtures, const RunLength& length);

// Identifier draws from the dense and the sparse pool, and the first call's
// loading of a sparse and of a dense 1,000,000-line list, each beside a
// plain getline loop over the same file.
void RegisterPoolBenchmarks(Fixtures& fixtures);

// brindle::CheckStruct on structures of 100,000 items built by hand.
void RegisterCheckBenchmarks();

} // namespace brindle::bench
