// A C++ client of brindle.dll built with MinGW-w64 on one C runtime or the
// other: it releases everything with its own delete and delete[].
#include "every_call.hpp"
#include "heap_census.h"

int main() {
    using brindle::runtime_test::EveryTypeAndKind;
    unsigned long nullResults = EveryTypeAndKind();
    const HeapCensus before = TakeHeapCensus();
    for (int round = 0; round < MeasuredRounds; ++round) nullResults += EveryTypeAndKind();
    // Named by the build: which C runtime this program was linked against.
    return ReportCensus(BRINDLE_TEST_CLIENT_NAME, before, TakeHeapCensus(), 0, nullResults);
}
