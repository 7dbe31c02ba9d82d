// The benchmarks' names, shared by the code that registers them and the
// report that compares them.
#pragma once

#include <string>

namespace brindle::bench {

// How many items each structure benchmark asks for. A structure of one item
// feeds no ratio of the report and is timed in the long run only.
inline constexpr int StructCounts[] = {1, 10, 17, 100};
// The structures of 100 items are also clocked against as many items in
// structures of this many, built beside them.
inline constexpr int SmallerStructItems = 10;
// And those of StepAbove items against structures of StepBelow: a pass of
// the side-by-side seeding that widens between the two would show there.
inline constexpr int StepBelow = 16;
inline constexpr int StepAbove = 17;

// The size of the smaller structures a structure of count items is clocked
// against, 0 for none.
constexpr int SmallerBeside(int count) {
    return count == StepAbove ? StepBelow : count > SmallerStructItems ? SmallerStructItems : 0;
}

// The item types the structure benchmarks are run with: a time of day as text
// and in place, a date as text, in an owned sub-record, with an owned month
// name in an owned sub-record and held in place.
inline constexpr int StructItemTypes[] = {1, 3, 4, 5, 9, 10};
// The item types the structures of StepAbove items are run with.
inline constexpr int StepItemTypes[] = {1, 5};

inline std::string FloorName(int itemType) { return "Floor/type:" + std::to_string(itemType); }
inline std::string LimitName(int itemType) { return "Limit/type:" + std::to_string(itemType); }
inline std::string GetItemName(int itemType) { return "GetItem/type:" + std::to_string(itemType); }

inline std::string StructName(int kind, int itemType, int count) {
    return "GetStruct" + std::to_string(kind) + "/type:" + std::to_string(itemType) + "/items:" + std::to_string(count);
}

inline constexpr char SparseBesideDenseName[] = "RandomId/sparse:100_of_1000000_beside_dense:100";
inline constexpr char FirstCallSparseName[] = "FirstCall/sparse:100_of_1000000";
inline constexpr char GetlineSparseName[] = "GetlineLoop/sparse:100_of_1000000";
inline constexpr char FirstCallDenseName[] = "FirstCall/dense:1000000";
inline constexpr char FirstStructName[] = "FirstGetStruct/dense:1000000";
inline constexpr char GetlineDenseName[] = "GetlineLoop/dense:1000000";
inline constexpr char LoadPeakName[] = "LoadPeak/large_list";

// Counters every item benchmark reports.
inline constexpr char ItemsCounter[] = "items";            // items per iteration
inline constexpr char AllocsCounter[] = "allocs/item";     // blocks allocated per item
inline constexpr char OwnedCounter[] = "owned/item";       // of them, still held by the result per item
inline constexpr char VersusFloorCounter[] = "vs_floor";   // CPU time against as many floor items beside it
inline constexpr char VersusLimitCounter[] = "vs_limit";   // CPU time against as many limit items beside it
inline constexpr char VersusPreviousCounter[] = "vs_prev"; // against the same calls of the previous release
inline constexpr char VersusSmallerCounter[] = "vs_small"; // per item, against smaller structures built beside it
inline constexpr char VersusDenseCounter[] = "vs_dense";   // sparse pool's draws against the dense pool's beside them

// Counters of the loading of a large list, against the file's size.
inline constexpr char PeakCounter[] = "peak/file"; // most heap bytes in use during the load
inline constexpr char HeldCounter[] = "held/file"; // heap bytes the loaded pool holds
inline constexpr char NamesCounter[] = "names";    // names of the list

} // namespace brindle::bench
