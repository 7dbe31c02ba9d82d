// A thread whose first failing call is memory running out: a new thread
// holds every structure it gets until a call fails. That call must print
// exactly the one std::bad_alloc line and return null, like any failure,
// although nothing the C++ runtime needs for a thread's first throw can be
// allocated any more; after the thread released everything, a call
// succeeds, and the heaps hold no more blocks than before the thread.
//
//   brindle_out_of_memory_thread first-failure | after-a-failure-elsewhere
//
// Before the thread starts, the main thread makes a call that succeeds (so
// that the library's state of the first call is not counted as left
// behind); in the first scenario nothing in the process failed before, in
// the second the main thread had a failing call as well, so that what a
// throw needs once per process is there and only the new thread's own is
// missing.
//
// Memory runs out after a few megabytes: the thread first reserves all the
// address space the process can still get except one block of Budget bytes,
// which it gives back before the calls. A 32-bit process has its own 2 GB
// or 4 GB; a 64-bit one must run under a limit of its address space (the
// host's, such as prlimit --as under Wine) and refuses to run without one.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "capture.h"
#include "checks.h"
#include "fixture.h"
#include "heap_census.h"
#include "scratch_dir.h"

namespace brindle::client_test {
namespace {

constexpr SIZE_T Budget = SIZE_T{16} << 20;
constexpr SIZE_T LargestReservation = SIZE_T{1} << 30;
constexpr SIZE_T SmallestReservation = SIZE_T{64} << 10;
// More than any process is given here without a limit; reaching it means
// there is none.
constexpr unsigned long long MostReserved = 64ULL << 30;
// Far more structures than Budget holds.
constexpr std::size_t MostHeld = std::size_t{1} << 17;

// All the address space the process can still reserve, but for Budget bytes
// in one piece; given back when the object goes.
class AddressSpaceTaken {
public:
    AddressSpaceTaken() {
        blocks_.reserve(4096);
        void* spared = VirtualAlloc(nullptr, Budget, MEM_RESERVE, PAGE_NOACCESS);
        for (SIZE_T size = LargestReservation; size >= SmallestReservation && !unlimited_;) {
            void* block =
                blocks_.size() < blocks_.capacity() ? VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS) : nullptr;
            if (block == nullptr) {
                size /= 2;
                continue;
            }
            blocks_.push_back(block);
            reserved_ += size;
            unlimited_ = reserved_ > MostReserved;
        }
        if (spared != nullptr) VirtualFree(spared, 0, MEM_RELEASE);
        spared_ = spared != nullptr;
    }
    ~AddressSpaceTaken() {
        for (void* block : blocks_) VirtualFree(block, 0, MEM_RELEASE);
    }
    AddressSpaceTaken(const AddressSpaceTaken&) = delete;
    AddressSpaceTaken& operator=(const AddressSpaceTaken&) = delete;

    bool Bounded() const { return spared_ && !unlimited_; }
    unsigned long long Reserved() const { return reserved_; }

private:
    std::vector<void*> blocks_;
    unsigned long long reserved_ = 0;
    bool unlimited_ = false;
    bool spared_ = false;
};

struct Held {
    bool bounded = false;
    unsigned long long reserved = 0;
    std::size_t structures = 0;
    bool ranOut = false;
    bool succeededAfter = false;
    std::string output;
};

// Everything the thread gets is a structure of kind 1 of Item1.
void Release(void* root) { brindle::ReleaseStruct1<Item1>(static_cast<GroupNode*>(root)); }

DWORD WINAPI HoldUntilFailure(LPVOID parameter) {
    Held& held = *static_cast<Held*>(parameter);
    std::vector<void*> roots;
    roots.reserve(MostHeld);
    const Outcome outcome = Capture([&]() -> void* {
        {
            const AddressSpaceTaken taken;
            held.bounded = taken.Bounded();
            held.reserved = taken.Reserved();
            if (!held.bounded) return nullptr;
            while (roots.size() < MostHeld) {
                void* root = GetStruct1(1, 100);
                if (root == nullptr) break;
                roots.push_back(root);
            }
            held.structures = roots.size();
            held.ranOut = roots.size() < MostHeld;
            for (void* root : roots) Release(root);
        }
        return GetStruct1(1, 100);
    });
    held.succeededAfter = outcome.result != nullptr;
    Release(outcome.result);
    held.output = outcome.output;
    return 0;
}

} // namespace
} // namespace brindle::client_test

int main(int argc, char** argv) {
    using namespace brindle::client_test;
    Checks checks;
    const std::string scenario = argc == 2 ? argv[1] : "";
    if (!checks.That(scenario == "first-failure" || scenario == "after-a-failure-elsewhere",
                     "usage: brindle_out_of_memory_thread first-failure | after-a-failure-elsewhere")) {
        return checks.Finish("out of memory in a new thread");
    }
    const ScratchDir scratch("out-of-memory-thread");
    WriteColors(FixtureColors());
    const Outcome made = Capture([] { return GetItem(1, nullptr); });
    checks.That(made.result != nullptr && made.output.empty(), "GetItem(1, null) printed '" + made.output + "'");
    brindle::ReleaseItem(static_cast<Item1*>(made.result));
    if (scenario == "after-a-failure-elsewhere") {
        const Outcome failed = Capture([] { return GetItem(0, nullptr); });
        checks.That(failed.result == nullptr && failed.output == "Illegal item type\n",
                    "GetItem(0, null) in the main thread gave '" + failed.output + "'");
    }

    const HeapCensus before = TakeHeapCensus();
    Held held;
    const HANDLE thread = CreateThread(nullptr, 0, HoldUntilFailure, &held, 0, nullptr);
    if (!checks.That(thread != nullptr, "cannot start the thread")) return checks.Finish("out of memory");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    const HeapCensus after = TakeHeapCensus();

    std::printf("reserved %llu MB of address space; %zu structures held until memory ran out\n", held.reserved >> 20,
                held.structures);
    if (checks.That(held.bounded, "the address space is not limited (run under a limit such as prlimit --as)")) {
        checks.That(held.structures > 0, "not even the first call succeeded");
        checks.That(held.ranOut, "memory never ran out");
        checks.That(held.output == "std::bad_alloc\n",
                    "the thread's calls printed '" + held.output + "', not one line 'std::bad_alloc'");
        checks.That(held.succeededAfter, "a call after releasing everything returned null");
        checks.That(after.complete && after.allValid && after.busyBlocks == before.busyBlocks,
                    "the heaps hold " + std::to_string(after.busyBlocks) + " blocks, " +
                        std::to_string(before.busyBlocks) + " before the thread");
    }
    return checks.Finish(BRINDLE_TEST_CLIENT_NAME ", out of memory in a new thread, " + scenario);
}
