// FromJson with each of its allocations made to fail in turn: std::bad_alloc
// every time, nothing left behind, however far the rebuild had got; and
// with none failing, the text back.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "allocation_sweep.h"
#include "brindle/replay.hpp"
#include "failing_allocator.h"

namespace brindle::testing {
namespace {

// Every kind of part: a first-level chain with Prior and ItemTables, an item
// chain of two, sub-records with their month texts; and an item alone.
const char* const Texts[] = {
    R"({
  "kind": 5,
  "itemType": 9,
  "itemCount": 3,
  "root": "DoubleTableNode",
  "first": [
    {"Letter": "A", "node": "DoubleTableNode", "Prior": null, "Table": "ItemTable", "slots": [
      {"Letter": "B", "slot": 1, "items": [
        {"record": "Item9", "Id": "Alice Blue", "Code": 1, "Calendar": {"record": "NameDate", "owned": true, "Day": 1, "Month": "January", "Year": 2019}},
        {"record": "Item9", "Id": "Amber Brown", "Code": 2, "Calendar": {"record": "NameDate", "owned": true, "Day": 2, "Month": "February", "Year": 2019}}
      ]}
    ]},
    {"Letter": "C", "node": "DoubleTableNode", "Prior": "A", "Table": "ItemTable", "slots": [
      {"Letter": "D", "slot": 3, "items": [
        {"record": "Item9", "Id": "Cyan Dusk", "Code": 3, "Calendar": {"record": "NameDate", "owned": true, "Day": 3, "Month": "March", "Year": 2019}}
      ]}
    ]}
  ]
}
)",
    R"({
  "kind": 3,
  "itemType": 1,
  "itemCount": 2,
  "root": "LetterTable",
  "first": [
    {"Letter": "A", "slot": 0, "letters": [
      {"Letter": "B", "node": "LetterNode", "items": [
        {"record": "Item1", "Id": "Alice Blue", "Code": 1, "Clock": "01:02:03"}
      ]},
      {"Letter": "C", "node": "LetterNode", "items": [
        {"record": "Item1", "Id": "Amber Cyan", "Code": 2, "Clock": "23:59:59"}
      ]}
    ]}
  ]
}
)",
    ("{\n  \"record\": \"Item10\",\n  \"Id\": \"Alice Blue\",\n  \"Code\": 7,\n"
     "  \"Calendar\": {\"record\": \"NameDate\", \"owned\": false, \"Day\": 31, \"Month\": \"December\", \"Year\": "
     "2019}\n}\n"),
};

std::string ToJson(const Replayed& replayed) {
    return replayed.structKind == 0 ? ItemToJson(replayed.itemType, replayed.root)
                                    : StructToJson(replayed.structKind, replayed.itemType, replayed.root);
}

TEST(ReplayAllocationFailure, LeavesNothingBehindAtAnyAllocation) {
    for (const char* text : Texts) {
        std::size_t failures = 0;
        bool ranToItsEnd = false;
        for (std::size_t n = 1; n <= MaxAllocationsOfOneCall; ++n) {
            const std::ptrdiff_t live = LiveAllocations();
            FailAllocation(n);
            bool threw = false;
            Replayed replayed{};
            try {
                replayed = FromJson(text);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            const bool injected = StopFailing();
            if (!injected) {
                ASSERT_FALSE(threw);
                EXPECT_EQ(ToJson(replayed), text);
                ReleaseReplayed(replayed);
                EXPECT_EQ(LiveAllocations(), live);
                ranToItsEnd = true;
                break;
            }
            EXPECT_TRUE(threw) << "allocation " << n;
            EXPECT_EQ(LiveAllocations(), live) << "allocation " << n;
            ++failures;
        }
        EXPECT_TRUE(ranToItsEnd) << "FromJson made more than " << MaxAllocationsOfOneCall << " allocations";
        EXPECT_GT(failures, 5U); // the sweep went through the rebuild
    }
}

} // namespace
} // namespace brindle::testing
