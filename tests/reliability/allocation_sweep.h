// Running one library call again and again, the 1st, then the 2nd, ... then
// the n-th of its allocations made to fail, until it runs to its end.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "support/fresh_process.h"

namespace brindle::testing {

// One run of a call with its n-th allocation made to fail (none for
// NoFailure).
struct FailedRun {
    Outcome outcome;
    bool failureInjected;       // the call made at least n allocations
    std::ptrdiff_t blocksAdded; // live blocks after the call minus before
};

inline constexpr std::size_t NoFailure = 0;

// Far more allocations than any call here makes: reaching it means a call
// keeps allocating without end.
inline constexpr std::size_t MaxAllocationsOfOneCall = 100000;

// Only the allocations the call itself makes are counted, not those of the
// capture around it.
FailedRun RunFailingAllocation(std::size_t n, const std::function<void*()>& call);

// Fails each allocation of call in turn and checks every failed run: exactly
// the line "std::bad_alloc", a null result and no block left behind. Returns
// the first run that made fewer allocations than the one chosen to fail.
Outcome SweepAllocationFailures(const std::string& label, const std::function<void*()>& call);

} // namespace brindle::testing
