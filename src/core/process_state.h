// The process-wide objects of the generator core. They are shared by every
// call without locks: the library is called from one thread at a time.
#pragma once

#include <cstdint>
#include <random>

#include "core/block_mt19937.h"
#include "core/generator.h"
#include "core/name_pool.h"

namespace brindle::lib {

extern Generator TheGenerator;
extern BlockMt19937 CodeEngine; // seeded from the clock on first use; std::mt19937's outputs
extern BlockMt19937 NameEngine; // fixed seed, never reseeded; std::mt19937's outputs
extern std::uniform_int_distribution<std::int32_t> NameDistribution;
extern NamePool ColorPool;
extern bool Initialised;

} // namespace brindle::lib
