/*
 * Runs a call with its n-th allocation set to fail and measures the outcome and the change in live
 * blocks, then repeats this with n growing until a run finishes before the chosen allocation is
 * reached.
 */
#include "allocation_sweep.h"

#include <gtest/gtest.h>

#include "failing_allocator.h"

namespace brindle::testing {

FailedRun RunFailingAllocation(std::size_t n, const std::function<void*()>& call) {
    FailedRun run{};
    std::ptrdiff_t before = 0;
    std::ptrdiff_t after = 0;
    run.outcome = Capture([&] {
        before = LiveAllocations();
        FailAllocation(n);
        void* result = call();
        // The failure is disarmed as soon as the call returns, so it cannot strike an allocation
        // made later.
        run.failureInjected = StopFailing();
        after = LiveAllocations();
        return result;
    });
    run.blocksAdded = after - before;
    return run;
}

Outcome SweepAllocationFailures(const std::string& label, const std::function<void*()>& call) {
    for (std::size_t n = 1; n <= MaxAllocationsOfOneCall; ++n) {
        // A call that makes three allocations fails for n = 1, 2 and 3, and the run with n = 4
        // ends the sweep.
        FailedRun run = RunFailingAllocation(n, call);
        if (!run.failureInjected) {
            EXPECT_GT(n, 1U) << label << " made no allocation: the counting allocator is not in use";
            return run.outcome;
        }
        SCOPED_TRACE(label + ", allocation " + std::to_string(n) + " failing");
        EXPECT_EQ(run.outcome.output, "std::bad_alloc\n");
        EXPECT_EQ(run.outcome.result, nullptr);
        EXPECT_EQ(run.blocksAdded, 0);
        if (::testing::Test::HasFailure()) return run.outcome; // one broken run tells enough
    }
    ADD_FAILURE() << label << " made more than " << MaxAllocationsOfOneCall << " allocations";
    return {nullptr, ""};
}

} // namespace brindle::testing
