// A Windows client of brindle.dll, linked through its import library. Each
// scenario runs as a process of its own (the library's state starts fresh
// with every process) in a scratch directory holding its own "Colors.txt":
//
//   brindle_client_test arguments | items | structures | first-use | same-sequence
//
// Everything the library hands out is walked and released by this program,
// with the forms of brindle/release.hpp, on this program's C runtime heap
// (msvcrt.dll), which the library allocates from for it.
#include <malloc.h>
#include <process.h>
#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "capture.h"
#include "checks.h"
#include "fixture.h"
#include "scratch_dir.h"
#include "support/structure_text.h"

namespace brindle::client_test {
namespace {

using testing::IdOf;
using testing::ShapeOf;

// Kinds run from 1 to this number. A new kind also needs its own case in RootBlockSize, whose
// default stands for kind 5.
constexpr int StructKinds = 5;

// A block of this program's C runtime heap, and the size it must have been
// allocated with.
struct Block {
    const void* at;
    std::size_t size;
    const char* what;
};

// Bytes a text takes with its terminating zero: "Ash" gives 4. Null gives 0 instead of reaching
// strlen; CheckBlocks reports such a block as null before it looks at the size.
std::size_t TextBlock(const char* text) { return text == nullptr ? 0 : std::strlen(text) + 1; }

// These overloads list the heap blocks an item owns besides its record and Id text; the item's
// type picks the list in CheckBlocks. A type whose third field has no block of its own gives an
// empty list.
std::vector<Block> ThirdField(const Item1& item) { return {{item.Clock, TextBlock(item.Clock), "Clock text"}}; }
std::vector<Block> ThirdField(const Item2& item) { return {{item.Clock, sizeof(ClockTime), "ClockTime"}}; }
std::vector<Block> ThirdField(const Item3&) { return {}; }
std::vector<Block> ThirdField(const Item4& item) {
    return {{item.Calendar, TextBlock(item.Calendar), "Calendar text"}};
}
std::vector<Block> ThirdField(const Item5& item) { return {{item.Calendar, sizeof(NumDate), "NumDate"}}; }
std::vector<Block> ThirdField(const Item6&) { return {}; }
std::vector<Block> ThirdField(const Item7& item) { return {{item.Calendar, sizeof(AbbrDate), "AbbrDate"}}; }
std::vector<Block> ThirdField(const Item8&) { return {}; }
std::vector<Block> ThirdField(const Item9& item) {
    // Month is reached through Calendar, so a null Calendar must return before the list below
    // reads it.
    if (item.Calendar == nullptr) return {};
    return {{item.Calendar, sizeof(NameDate), "NameDate"},
            {item.Calendar->Month, TextBlock(item.Calendar->Month), "Month text"}};
}
// Calendar lies inside the record here, so its bytes count in sizeof(Item10) and only the Month
// text is a separate block.
std::vector<Block> ThirdField(const Item10& item) {
    return {{item.Calendar.Month, TextBlock(item.Calendar.Month), "Month text"}};
}

// Every part of an item is a block of this program's heap of exactly its size,
// so that this program's delete and delete[] may release it.
template <class ItemT>
void CheckBlocks(const ItemT& item, const std::string& label, Checks& checks) {
    std::vector<Block> blocks = ThirdField(item);
    blocks.push_back({&item, sizeof(ItemT), "record"});
    blocks.push_back({item.Id, TextBlock(item.Id), "Id text"});
    for (const Block& block : blocks) {
        // A null block is reported once and skipped, since there is nothing for _msize to measure.
        if (!checks.That(block.at != nullptr, label + ": " + block.what + " is null")) continue;
        // The size must be equal, not merely large enough: the Id "Amber Ash" has 9 characters and
        // needs a block of 10 bytes.
        checks.That(_msize(const_cast<void*>(block.at)) == block.size,
                    label + ": " + block.what + " is not a heap block of " + std::to_string(block.size) + " bytes");
    }
}

// For drawn names only. "Teal" is also a line of the fixture file but not in FixtureNames, so
// drawing it fails here.
void CheckIdsFromFixture(const std::vector<std::string>& ids, const std::string& label, Checks& checks) {
    for (const std::string& id : ids) {
        checks.That(FixtureNames().count(id) == 1, label + ": Id '" + id + "' is not a drawable name of Colors.txt");
    }
}

// _heapchk walks the heap, so scenarios call this after their last release, when damage from an
// overrun or a wrong release can show.
void CheckHeap(Checks& checks) { checks.That(_heapchk() == _HEAPOK, "the C runtime heap is damaged"); }

// Passes only when the call returns null and the message is its whole output. Capture removes
// carriage returns, so a single "\n" ends the expected line.
void ExpectFailure(Checks& checks, const std::string& label, const std::function<void*()>& call,
                   const std::string& message) {
    const Outcome outcome = Capture(call);
    checks.That(outcome.result == nullptr, label + ": returned a result");
    checks.That(outcome.output == message + "\n", label + ": printed '" + outcome.output + "', not '" + message + "'");
}

// Bad arguments print their message and return null, and leave the library usable.
void BadArguments(Checks& checks) {
    ScratchDir dir("arguments");
    WriteColors(FixtureColors());

    // ExpectFailure compares these character for character, so they must change together with the
    // library's messages.
    const std::string badType = "Illegal item type";
    const std::string badId = "Illegal item ID";
    const std::string badCount = "Illegal nuber of items, must be in range 1...100";

    struct ItemCase {
        int type;
        const char* id;
        const std::string& message;
    };
    // A null Id asks for a drawn name, so those rows test the type alone, with 0 and 11 just
    // outside the range. The last row has both arguments wrong and expects the Id message: the Id
    // takes precedence over the type.
    const ItemCase itemCases[] = {
        {0, nullptr, badType},     {11, nullptr, badType},   {-1, nullptr, badType},   {INT_MIN, nullptr, badType},
        {0, "Amber Ash", badType}, {1, "amber Ash", badId},  {1, "Amber", badId},      {1, "Amber  Ash", badId},
        {1, "Amber Ash ", badId},  {1, "Amber Ash7", badId}, {1, "O'Neil Red", badId}, {1, "Black&White Ash", badId},
        {1, "Dr. Blue", badId},    {1, "", badId},           {0, "bad id", badId},
    };
    for (const ItemCase& c : itemCases) {
        ExpectFailure(
            checks, "GetItem(" + std::to_string(c.type) + ", \"" + (c.id ? c.id : "null") + "\")",
            [&] { return GetItem(c.type, c.id); }, c.message);
    }

    struct StructCase {
        int type;
        int count;
        const std::string& message;
    };
    // Counts 0 and 101 lie just outside the range. In the last row both arguments are wrong and
    // the type message is expected, so here the type takes precedence over the count.
    const StructCase structCases[] = {
        {3, 0, badCount}, {3, 101, badCount}, {3, -1, badCount}, {3, INT_MAX, badCount},
        {0, 5, badType},  {11, 5, badType},   {-3, 5, badType},  {0, 0, badType},
    };
    for (int kind = 1; kind <= StructKinds; ++kind) {
        for (const StructCase& c : structCases) {
            ExpectFailure(
                checks,
                "GetStruct" + std::to_string(kind) + "(" + std::to_string(c.type) + ", " + std::to_string(c.count) +
                    ")",
                [&] { return GetStruct(kind, c.type, c.count); }, c.message);
        }
    }

    // After 15 refused items and 40 refused structures, a small structure must still come back
    // complete and without any output.
    const Outcome after = Capture([] { return GetStruct1(1, 3); });
    checks.That(after.output.empty() && CheckStruct(1, 1, after.result, 3).ok, "a good call after the failures");
    ReleaseStruct1<Item1>(static_cast<GroupNode*>(after.result));
}

// Every item type, with a drawn and with a given identifier.
void EveryItemType(Checks& checks) {
    ScratchDir dir("items");
    WriteColors(FixtureColors());
    // No fixture name starts with "Client", so this also shows that a given Id need not be in
    // "Colors.txt".
    const char* const given = "Client Given";

    for (int type = FirstItemType; type <= LastItemType; ++type) {
        // The tag turns the run-time number into a compile-time type, so the body can cast the
        // untyped result to the right record and pick the matching ThirdField.
        VisitItemType(type, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            // The cast gives both entries the type const char*; with a bare nullptr the list would
            // have no single element type.
            for (const char* id : {static_cast<const char*>(nullptr), given}) {
                const std::string label = "GetItem(" + std::to_string(type) + ", " + (id ? "given" : "null") + ")";
                const Outcome got = Capture([&] { return GetItem(type, id); });
                checks.That(got.output.empty(), label + ": printed '" + got.output + "'");
                if (!checks.That(got.result != nullptr, label + ": returned null")) continue;
                auto* item = static_cast<ItemT*>(got.result);

                const CheckReport report = CheckItem(item);
                checks.That(report.ok, label + ": " + report.problem);
                checks.That(item->Next == nullptr, label + ": Next is set");
                if (id == nullptr) {
                    CheckIdsFromFixture({IdOf(type, item)}, label, checks);
                } else {
                    // The pointers must differ while the texts match: an Id that pointed at the
                    // caller's literal could not be released as a heap block.
                    checks.That(item->Id != id && item->Id != nullptr && std::strcmp(item->Id, id) == 0,
                                label + ": Id is not a copy of the given text");
                }
                // Must come before the release, because it reads the item and measures its blocks.
                CheckBlocks(*item, label, checks);
                ReleaseItem(item);
            }
        });
    }
    CheckHeap(checks);
}

std::size_t RootBlockSize(int kind) {
    switch (kind) {
    case 1: return sizeof(GroupNode);
    case 2: return sizeof(TableNode);
    case 3: return sizeof(LetterTable);
    case 4: return sizeof(DoubleGroupNode);
    default: return sizeof(DoubleTableNode);
    }
}

// Every structure kind of every item type, at the smallest and largest size.
void EveryStructure(Checks& checks) {
    ScratchDir dir("structures");
    WriteColors(FixtureColors());

    for (int kind = 1; kind <= StructKinds; ++kind) {
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            // Both ends of the accepted range. The 120 fixture names leave enough different Ids
            // for 100 items.
            for (int count : {1, 100}) {
                const std::string label = "GetStruct" + std::to_string(kind) + "(" + std::to_string(type) + ", " +
                                          std::to_string(count) + ")";
                const Outcome got = Capture([&] { return GetStruct(kind, type, count); });
                checks.That(got.output.empty(), label + ": printed '" + got.output + "'");
                const CheckReport report = CheckStruct(kind, type, got.result, count);
                checks.That(report.ok, label + ": " + report.problem);
                CheckIdsFromFixture(CollectIds(kind, type, got.result), label, checks);
                if (got.result != nullptr) {
                    checks.That(_msize(got.result) == RootBlockSize(kind),
                                label + ": root is not a heap block of its size");
                }
                ReleaseStruct(kind, type, got.result);
            }
        }
    }
    CheckHeap(checks);
}

// Without "Colors.txt" every call fails and the next one tries again; once
// the file is there, the library starts.
void FirstUseWithoutColors(Checks& checks) {
    ScratchDir dir("first-use");
    const std::string message = "Unable to open file \"Colors.txt\"";

    ExpectFailure(
        checks, "first GetItem", [] { return GetItem(1, nullptr); }, message);
    ExpectFailure(
        checks, "then GetStruct3", [] { return GetStruct3(2, 5); }, message);
    // This call brings its own valid Id and needs no drawn name, yet the missing file must make it
    // fail too.
    ExpectFailure(
        checks, "then GetItem with an Id", [] { return GetItem(4, "Amber Ash"); }, message);

    // From here on the same process must succeed, so an earlier failure may not stick. The file
    // has to be written after the three failing calls, not before.
    WriteColors(FixtureColors());
    const Outcome item = Capture([] { return GetItem(1, nullptr); });
    checks.That(item.output.empty(), "GetItem once the file exists printed '" + item.output + "'");
    const CheckReport report = CheckItem(1, item.result);
    checks.That(report.ok, "GetItem once the file exists: " + report.problem);
    CheckIdsFromFixture({IdOf(1, item.result)}, "GetItem once the file exists", checks);
    ReleaseItem(static_cast<Item1*>(item.result));

    const Outcome structure = Capture([] { return GetStruct5(9, 20); });
    checks.That(structure.output.empty() && CheckStruct(5, 9, structure.result, 20).ok,
                "GetStruct5 once the file exists");
    // The void pointer carries no type, so the cast and the template argument must match the call:
    // kind 5 has a DoubleTableNode root, and type 9 is Item9.
    ReleaseStruct5<Item9>(static_cast<DoubleTableNode*>(structure.result));
}

// Child mode: writes the identifiers a fresh process draws, and the shapes
// of structures, to the file named. Fails when a call fails.
int DrawIds(const char* path) {
    std::ofstream out(path, std::ios::binary);
    bool allReturned = true;
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        void* item = GetItem(type, nullptr);
        // The call is made before the flag is combined, so one failure does not stop the later
        // draws; it only turns the exit status into 1.
        allReturned = allReturned && item != nullptr;
        if (item != nullptr) out << IdOf(type, item) << '\n';
        brindle::ReleaseItem(type, item);
    }
    for (int kind = 1; kind <= StructKinds; ++kind) {
        void* root = GetStruct(kind, 4, 30);
        allReturned = allReturned && root != nullptr;
        // The shape records which items share a chain and in what order, so the outputs differ
        // even when the same names are arranged differently.
        for (const std::string& chain : ShapeOf(kind, 4, root)) out << chain << '\n';
        ReleaseStruct(kind, 4, root);
    }
    return allReturned && out.good() ? 0 : 1;
}

// A file that cannot be opened gives an empty string, which SameSequenceAcrossRuns checks for.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The full path lets the program start itself again while it works in a scratch directory.
std::string OwnPath() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

// Two fresh processes on the same "Colors.txt" draw the same identifiers and
// build the same structures.
void SameSequenceAcrossRuns(Checks& checks) {
    ScratchDir dir("same-sequence");
    WriteColors(FixtureColors());
    const std::string self = OwnPath();
    // _spawnl joins its arguments with spaces into one command line. Unquoted, a path containing a
    // space would be split and the child's argc would not be 3. The parameter naming the program
    // to start takes the plain path.
    const std::string quotedSelf = "\"" + self + "\"";
    const char* const outputs[] = {"run-1.txt", "run-2.txt"};
    for (const char* output : outputs) {
        // Waiting gives the child's exit status, or -1 if it cannot start, and means its file is
        // finished before it is read. The child inherits the current directory, so both runs find
        // the same "Colors.txt" and the relative output names agree.
        const intptr_t status = _spawnl(_P_WAIT, self.c_str(), quotedSelf.c_str(), "draw-ids", output, nullptr);
        checks.That(status == 0, std::string("the run writing ") + output + " ended with " + std::to_string(status));
    }
    const std::string first = ReadFile(outputs[0]);
    const std::string second = ReadFile(outputs[1]);
    // Two missing or empty files would compare equal below, so an empty first run has to fail by
    // itself.
    checks.That(!first.empty(), "the first run wrote nothing");
    checks.That(first == second, "the two runs differ:\n" + first + "---\n" + second);
}

} // namespace
} // namespace brindle::client_test

int main(int argc, char** argv) {
    using namespace brindle::client_test;
    const std::string mode = argc > 1 ? argv[1] : "";
    // Handled before the scenarios and without a tally. With no file name, or with extra
    // arguments, "draw-ids" falls through to the usage text.
    if (mode == "draw-ids" && argc == 3) return DrawIds(argv[2]);

    const std::map<std::string, void (*)(Checks&)> scenarios = {
        {"arguments", BadArguments},
        {"items", EveryItemType},
        {"structures", EveryStructure},
        {"first-use", FirstUseWithoutColors},
        {"same-sequence", SameSequenceAcrossRuns},
    };
    const auto scenario = scenarios.find(mode);
    if (scenario == scenarios.end()) {
        std::printf("usage: brindle_client_test arguments|items|structures|first-use|same-sequence\n");
        // Status 2 tells a wrong command line apart from failed checks, for which Finish gives 1.
        return 2;
    }
    Checks checks;
    // An exception, such as the one Capture throws, becomes a failed check, so the tally still
    // prints with the checks made so far and the status is 1.
    try {
        scenario->second(checks);
    } catch (const std::exception& failure) {
        checks.That(false, std::string("stopped by an exception: ") + failure.what());
    }
    return checks.Finish(mode);
}
