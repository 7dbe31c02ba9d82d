// Registering the benchmarks, in the order they run.
#pragma once

#include "fixtures.h"

namespace brindle::bench {

// Floor, GetItem and the structures, item type by item type, all on the
// default colour list.
void RegisterItemBenchmarks(Fixtures& fixtures);

// Identifier draws from the dense and the sparse pool, and the first call's
// loading of the 1,000,000-line list beside a plain getline loop.
void RegisterPoolBenchmarks(Fixtures& fixtures);

// brindle::CheckStruct on structures of 100,000 items built by hand.
void RegisterCheckBenchmarks();

} // namespace brindle::bench
