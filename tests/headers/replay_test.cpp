// brindle/replay.hpp's JSON form and FromJson: what the library hands out
// comes back exactly, part for part in blocks of its own made as the
// library makes them, and a text that is not such a structure or item is
// refused where it goes wrong, with nothing left allocated.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/replay.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/allocation_log.h"
#include "support/fresh_process.h"
#include "support/library_calls.h"

namespace brindle::testing {
namespace {

// One part of an item or structure: where it is, the form it must be
// released with, and the size it has as the library makes it.
struct Part {
    // Only the address is kept, so a Part is valid no longer than the item or structure it was
    // listed from; the log is asked about the block while that still stands.
    const void* block;
    AllocationForm form;
    // In bytes, worked out from the part's type or contents and not taken from the allocation log,
    // so that comparing it with SizeOf means something.
    std::size_t size;
};

// Lists every part, as brindle/release.hpp reaches them, releasing nothing.
struct ListParts {
    // Static because a release policy is passed as a type and its functions have no object to
    // write to. Every listing shares this one vector, so PartsOf must clear it before and empty it
    // after.
    static inline std::vector<Part> parts;

    // T is deduced from the pointer the release code passes, and sizeof(T) then gives the size
    // expected of the block. Nothing is deleted here, so the same structure can be listed, read
    // again and released properly later. Being noexcept, a push_back that threw would end the
    // process.
    template <class T>
    static void Single(T* part) noexcept {
        if (part != nullptr) parts.push_back({part, AllocationForm::Single, sizeof(T)});
    }
    template <class T>
    static void Array(T* parts_) noexcept {
        // This check must come before the size is worked out, because strlen below reads through
        // the pointer.
        if (parts_ == nullptr) return;
        // A char array is a text, whose length differs from part to part: "Warm Plum" has 9
        // characters and so needs a block of 10 bytes with its NUL. An array of any other type is
        // taken to be a table with a fixed number of slots.
        if constexpr (std::is_same_v<T, char>) {
            parts.push_back({parts_, AllocationForm::Array, std::strlen(parts_) + 1});
        } else {
            parts.push_back({parts_, AllocationForm::Array, BrindleTableSlots * sizeof(T)});
        }
    }
};

// A structKind of 0 means that root is a single item, the same convention Replayed uses for its
// structKind. The parts come in the order the release code visits them, which lets two listings be
// compared index by index.
std::vector<Part> PartsOf(int structKind, int itemType, void* root) {
    // Starts from an empty list even if an earlier listing was not carried to its end.
    ListParts::parts.clear();
    if (structKind == 0) {
        ReleaseItem<ListParts>(itemType, root);
    } else {
        ReleaseStruct<ListParts>(structKind, itemType, root);
    }
    std::vector<Part> parts;
    // clear() alone would keep the vector's storage, and that block would still be counted when a
    // test compares LiveAllocations() afterwards. Swapping with a new, empty vector moves the
    // storage to the local one, which goes to the caller and is freed there.
    parts.swap(ListParts::parts); // leaves no block behind
    return parts;
}

// The rebuilt structure or item is made of as many parts as the original,
// each in a block of its own made in the form and of the size the
// original's is, none of them shared with the original.
void ExpectPartsLikeTheLibrarys(int structKind, int itemType, void* original, void* rebuilt) {
    // Both listings are made while both structures are still whole, so this must run before either
    // of them is released.
    const std::vector<Part> theirs = PartsOf(structKind, itemType, original);
    const std::vector<Part> ours = PartsOf(structKind, itemType, rebuilt);
    // A failed ASSERT returns from this function only, so the loop below never indexes past the
    // shorter list, while the caller goes on and still releases both structures.
    ASSERT_EQ(ours.size(), theirs.size());
    // Holds the original's blocks alone; finding a rebuilt part's address among them means that
    // the rebuilt side points into the original.
    std::set<const void*> blocks;
    for (const Part& part : theirs) blocks.insert(part.block);
    for (std::size_t k = 0; k < ours.size(); ++k) {
        // The rebuilt part is first held against what its release expects, then the original
        // against the rebuilt part. Together the four checks tie both sides to the same form and
        // size.
        EXPECT_EQ(FormOf(ours[k].block), ours[k].form) << "part " << k;
        EXPECT_EQ(SizeOf(ours[k].block), ours[k].size) << "part " << k;
        EXPECT_EQ(FormOf(theirs[k].block), FormOf(ours[k].block)) << "part " << k;
        EXPECT_EQ(SizeOf(theirs[k].block), SizeOf(ours[k].block)) << "part " << k;
        EXPECT_EQ(blocks.count(ours[k].block), 0U) << "part " << k << " is shared";
    }
}

// Goes through each pair of kind and type with 60 items: the original is written as JSON, rebuilt
// from that text, and the two are compared as text, as Ids and block by block. It runs in a fresh
// process because it starts the library.
TEST(Replay, EveryKindAndTypeComesBackExactly) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (int type = FirstItemType; type <= LastItemType; ++type) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " type " + std::to_string(type));
                void* original = GetStruct(kind, type, 60);
                ASSERT_NE(original, nullptr);
                const std::string text = StructToJson(kind, type, original);
                // Read once the original and its text exist, so both are counted here and again in
                // the second reading. What differs then was left behind by the rebuilding or by
                // the checks.
                const std::size_t live = LiveAllocations();
                const Replayed rebuilt = FromJson(text);
                EXPECT_EQ(rebuilt.structKind, kind);
                EXPECT_EQ(rebuilt.itemType, type);
                // Writing the rebuilt structure again must give the same text byte for byte, which
                // covers every field the JSON form carries. The checks after it look at the
                // structure by other routes, so an error that writing and reading have in common
                // can still show.
                EXPECT_EQ(StructToJson(kind, type, rebuilt.root), text);
                EXPECT_EQ(CollectIds(kind, type, rebuilt.root), CollectIds(kind, type, original));
                const CheckReport report = CheckStruct(kind, type, rebuilt.root, 60);
                EXPECT_TRUE(report) << report.problem;
                ExpectPartsLikeTheLibrarys(kind, type, original, rebuilt.root);
                // The rebuilt structure goes first and the count is compared while the original is
                // still live, as it was when the count was taken.
                ReleaseReplayed(rebuilt);
                EXPECT_EQ(LiveAllocations(), live);
                ReleaseStruct(kind, type, original);
            }
        }
        // Read once after all the releases, so it covers the rebuilt structures as well as the
        // library's own.
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

TEST(Replay, EveryItemTypeComesBackExactly) {
    InFreshProcess(DefaultColors(), [] {
        StartLibrary();
        for (int type = FirstItemType; type <= LastItemType; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            // Even types are asked for with a client's Id and odd ones with null, so both ways of
            // calling are used across the types. The Id given has to be two capitalised words
            // split by one space, since FromJson refuses any other.
            void* original = GetItem(type, type % 2 == 0 ? "Client Given" : nullptr);
            const std::string text = ItemToJson(type, original);
            const Replayed rebuilt = FromJson(text);
            // 0 is what marks a single item; the listing below is called with the same 0.
            EXPECT_EQ(rebuilt.structKind, 0);
            EXPECT_EQ(rebuilt.itemType, type);
            EXPECT_EQ(ItemToJson(type, rebuilt.root), text);
            EXPECT_TRUE(CheckItem(type, rebuilt.root));
            ExpectPartsLikeTheLibrarys(0, type, original, rebuilt.root);
            ReleaseReplayed(rebuilt);
            ReleaseItem(type, original);
        }
        EXPECT_EQ(MismatchedReleases(), 0U);
    });
}

// Reads a whole file from the BRINDLE_REPLAY_CASES directory. It opens in binary mode because the
// texts are compared byte for byte and must not have their line ends translated.
std::string Saved(const char* name) {
    std::ifstream file(std::string(BRINDLE_REPLAY_CASES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that is missing or cannot be opened leaves the text empty, and this names it. It is
    // an EXPECT because an ASSERT can't be used in a function that returns a value; the empty text
    // is still returned.
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// Files the viewer wrote with --format json, kept as regression cases are.
TEST(Replay, FilesTheViewerWroteComeBack) {
    for (const char* name : {"struct-5-9-12.json", "struct-3-6-4.json"}) {
        const std::string text = Saved(name);
        const Replayed replayed = FromJson(text);
        // Holds only while the files have exactly the layout and field order StructToJson writes.
        // A change to that form means writing the files anew, and the line numbers in Refusals()
        // would have to follow.
        EXPECT_EQ(StructToJson(replayed.structKind, replayed.itemType, replayed.root), text) << name;
        EXPECT_TRUE(CheckStruct(replayed.structKind, replayed.itemType, replayed.root)) << name;
        ReleaseReplayed(replayed);
    }
    const Replayed five = FromJson(Saved("struct-5-9-12.json"));
    const std::vector<std::string> ids = CollectIds(5, 9, five.root);
    // Must stop the test on failure, because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(ids.size(), 12U);
    EXPECT_EQ(ids.front(), "Burnt Yellow");
    EXPECT_EQ(ids.back(), "Warm Plum");
    // The cast is unchecked and rests on the file being of kind 5, whose nodes are
    // DoubleTableNode. The walk follows Next to the end, and the Prior check below then shows that
    // the backward links were rebuilt too.
    const auto* last = static_cast<DoubleTableNode*>(five.root);
    while (last->Next != nullptr) last = last->Next;
    EXPECT_EQ(last->Letter, 'W');
    EXPECT_EQ(last->Prior->Letter, 'V');
    // Items lie under the initials of their two words: "Warm Plum" is in the node for W, in slot
    // 'P' - 'A' = 15. Slots are untyped, so the cast has to match the item type, 9.
    const auto* plum = static_cast<const Item9*>(last->Table['P' - 'A']);
    EXPECT_EQ(plum->Code, 318883039U);
    EXPECT_EQ(plum->Calendar->Day, 3);
    EXPECT_STREQ(plum->Calendar->Month, "May");
    ReleaseReplayed(five);
}

// A text changed at one place, the line FromJson must name and what it
// must say there.
struct Refusal {
    const char* file; // a saved case, or the text itself when it does not end in .json
    // The text to replace, at its first occurrence only. Left empty, the source is used unchanged.
    std::string from;
    std::string to;
    // Counted from 1 in the changed text, so a replacement that adds or removes a line break
    // shifts it.
    std::size_t line;
    // A part of the message is enough; it is searched for and not compared whole.
    std::string says;
};

std::string Changed(const Refusal& refusal) {
    const std::string name = refusal.file;
    // The length test comes first because size() - 5 would wrap round on a shorter text, such as
    // the empty one among the refusals, and substr would then throw.
    std::string text = name.size() > 5 && name.substr(name.size() - 5) == ".json" ? Saved(refusal.file) : name;
    if (refusal.from.empty()) return text;
    const std::size_t at = text.find(refusal.from);
    // Reports an entry whose searched text is no longer in the file. Without this, the unchanged
    // file would be accepted further on and the reason would be hard to see.
    EXPECT_NE(at, std::string::npos) << refusal.from;
    return at == std::string::npos ? text : text.replace(at, refusal.from.size(), refusal.to);
}

const char* const Five = "struct-5-9-12.json";
const char* const Three = "struct-3-6-4.json";
const char* const Item1Text = R"({"record": "Item1", "Id": "Alice Blue", "Code": 7, "Clock": "07:04:59"})";
const char* const Item4Text = R"({"record": "Item4", "Id": "Alice Blue", "Code": 7, "Calendar": "05-03-2019"})";
const char* const Item8Text =
    R"({"record": "Item8", "Id": "Alice Blue", "Code": 7, "Calendar": {"record": "AbbrDate", "owned": false, "Day": 5, "Month": "Mar", "Year": 2019}})";
// Here owned is true, while the Item8 text has false; a refusal below turns that false to true and
// expects an error.
const char* const Item2Text =
    R"({"record": "Item2", "Id": "Alice Blue", "Code": 7, "Clock": {"record": "ClockTime", "owned": true, "Hour": 7, "Min": 4, "Sec": 59}})";

// Two items with one Id in one chain of a kind 2 structure.
const char* const TwoAliceBlues = R"({"kind": 2, "itemType": 3, "itemCount": 2, "root": "TableNode", "first": [
 {"Letter": "A", "node": "TableNode", "Table": "ItemTable", "slots": [
  {"Letter": "B", "slot": 1, "items": [
   {"record": "Item3", "Id": "Alice Blue", "Code": 1, "Clock": {"record": "ClockTime", "owned": false, "Hour": 1, "Min": 2, "Sec": 3}},
   {"record": "Item3", "Id": "Alice Blue", "Code": 2, "Clock": {"record": "ClockTime", "owned": false, "Hour": 1, "Min": 2, "Sec": 3}}
  ]}
 ]}
]})";

const std::vector<Refusal>& Refusals() {
    // Built at the first call and kept until exit. The loop that uses it calls this before it
    // takes any allocation count, so the table's own strings don't disturb the comparison.
    static const std::vector<Refusal> refusals = {
        // Not JSON, or cut short.
        {"", "", "", 1, "line 1: not JSON: the text is empty"},
        {"{\"kind\": 5,\n x}", "", "", 2, "not JSON: expected a field name in double quotes, found 'x'"},
        {Five, "\"Day\": 30,", "\"Day\": 30", 37,
         "field first[5].slots[0].items[0].Calendar.Day: not JSON: expected ',' or '}' after a field, found '\\\"'"},
        {Five, "\n  ]\n}\n", "\n  ]\n", 62, "the text is cut short: expected ',' or '}' after a field"},
        {Five, "\n  ]\n}\n", "\n  ]\n}\n]", 63, "not JSON: ']' after the end of the JSON value"},
        {Five, "Soft Ivory", "Soft\tIvory", 45, "not JSON: a text holds the control character '\\x09'"},
        {Five, "Soft Ivory", "Soft \xC3Ivory", 45, "not JSON: a text holds bytes that are not UTF-8"},
        {Five, "\"kind\": 5,", "\"kind\": 5, \"kind\": 5,", 2, "field kind: given twice"},
        {"[1, 2]", "", "", 1, "neither a structure"},
        // Records and their fields.
        {Five, "\"Item9\", \"Id\": \"Warm", "\"Item12\", \"Id\": \"Warm", 58,
         "field first[8].slots[0].items[0].record: unknown record \"Item12\" (items are Item1 to Item10)"},
        {Five, "\"Item9\", \"Id\": \"Warm", "\"Item4\", \"Id\": \"Warm", 58, "an Item4 in a structure of Item9 items"},
        {Item1Text, "Clock", "Calendar", 1,
         "\"Calendar\" is not a field of Item1 (its fields are record, Id, Code, Clock)"},
        {Item1Text, ", \"Code\": 7", "", 1, "Item1 lacks its field \"Code\""},
        {Five, "\"NameDate\", \"owned\": true, \"Day\": 3,", "\"NameDate\", \"owned\": true, \"Hour\": 3,", 58,
         "\"Hour\" is not a field of NameDate"},
        {Five, "{\"record\": \"NameDate\", \"owned\": true, \"Day\": 3,",
         "{\"record\": \"NumDate\", \"owned\": true, \"Day\": 3,", 58,
         "Calendar.record: \"NumDate\" is not the sub-record here, NameDate"},
        {Item8Text, "false", "true", 1, "field Calendar.owned: true, but the item holds its AbbrDate in place"},
        {Item2Text, "\"Code\": 7", "\"Code\": 4294967296", 1, "field Code: 4294967296 is not 0 to 4294967295"},
        {Item2Text, "\"Code\": 7", "\"Code\": -1", 1, "field Code: -1 is not 0 to 4294967295"},
        {Item2Text, "\"Code\": 7", "\"Code\": 7.5", 1, "field Code: 7.5 is not a whole number"},
        {Item2Text, "\"Code\": 7", "\"Code\": \"7\"", 1, "field Code: is a text, not a number"},
        // Identifiers.
        {Five, "Soft Ivory", "Soft ivory", 45, "items[0].Id: \"Soft ivory\" is not two words split by one space"},
        {Five, "Soft Ivory", "Soft  Ivory", 45, "is not two words split by one space"},
        {Five, "Soft Ivory", "SoftIvory", 45, "is not two words split by one space"},
        {Five, "Soft Ivory", "Soft Ivory\\u0000", 45, "\"Soft Ivory\\x00\" holds a NUL character"},
        {Item1Text, "Alice Blue", "Alice\\uD800 Blue", 1, "not JSON: \\uD800 is half a pair"},
        // Times and dates.
        {Item1Text, "07:04:59", "24:04:59", 1, "field Clock: \"24:04:59\": hour 24 is not 0 to 23"},
        {Item1Text, "07:04:59", "7:04:59", 1, "field Clock: \"7:04:59\" is not written hh:mm:ss"},
        {Item2Text, "\"Sec\": 59", "\"Sec\": 60", 1, "field Clock.Sec: 60 is not 0 to 59"},
        {Item4Text, "05-03-2019", "31-04-2019", 1, "\"31-04-2019\": day 31 is not a day of month 4 of 2019"},
        {Item4Text, "05-03-2019", "05-03-2020", 1, "field Calendar: \"05-03-2020\" is not a date of 2019"},
        {Five, "\"Day\": 3, \"Month\": \"May\"", "\"Day\": 32, \"Month\": \"May\"", 58,
         "first[8].slots[0].items[0].Calendar.Day: day 32 is not a day of month 5 of 2019"},
        {Five, "\"Day\": 28, \"Month\": \"April\"", "\"Day\": 31, \"Month\": \"April\"", 32,
         "first[4].slots[0].items[0].Calendar.Day: day 31 is not a day of month 4 of 2019"},
        {Five, "\"Month\": \"May\"", "\"Month\": \"Mai\"", 45,
         "Calendar.Month: \"Mai\" is not one of \"January\" ... \"December\""},
        {Item8Text, "\"Mar\"", "\"March\"", 1, "field Calendar.Month: \"March\" is not one of \"Jan\" ... \"Dec\""},
        {Five, "\"Month\": \"May\", \"Year\": 2019", "\"Month\": \"May\", \"Year\": 2018", 45,
         "Calendar.Year: 2018 is not 2019: items carry dates of 2019"},
        {Three, "\"Month\": 7", "\"Month\": 13", 14, "first[1].letters[0].items[0].Calendar.Month: 13 is not 1 to 12"},
        // Letters, nodes and where items lie.
        {Five, "\"Id\": \"Soft Ivory\"", "\"Id\": \"Soft Jade\"", 45,
         "\"Soft Jade\" does not belong under \"S\" and \"I\": items lie under their initials"},
        {Five, "\"Id\": \"Soft Ivory\"", "\"Id\": \"Smoky Fuchsia\"", 45, "\"Smoky Fuchsia\" does not belong under"},
        {Five, "\"Letter\": \"S\", \"node\"", "\"Letter\": \"M\", \"node\"", 40,
         "first[6].Letter: \"M\" does not come after \"N\": letters must ascend"},
        {Five, "\"Letter\": \"I\", \"slot\": 8", "\"Letter\": \"F\", \"slot\": 5", 44,
         "first[6].slots[1].Letter: \"F\" does not come after \"F\": letters must ascend"},
        {Five, "\"Letter\": \"I\", \"slot\": 8", "\"Letter\": \"I\", \"slot\": 9", 44,
         "first[6].slots[1].slot: 9 is not the slot of \"I\", 8"},
        {Five, "\"Letter\": \"I\", \"slot\": 8", "\"Letter\": \"i\", \"slot\": 8", 44,
         "\"i\" is not one capital A to Z"},
        {Five, "\"Prior\": \"N\"", "\"Prior\": \"L\"", 40, "first[6].Prior: \"L\" is not the node before, \"N\""},
        {Five, "\"Prior\": null", "\"Prior\": \"B\"", 7, "first[0].Prior: \"B\" is not the node before, null"},
        {Five, "\"Prior\": \"N\", ", "", 40, "field first[6]: a DoubleTableNode lacks its field \"Prior\""},
        {Five, "\"node\": \"DoubleTableNode\", \"Prior\": \"N\"", "\"node\": \"TableNode\", \"Prior\": \"N\"", 40,
         "first[6].node: \"TableNode\" is not \"DoubleTableNode\""},
        {Five, "\"root\": \"DoubleTableNode\"", "\"root\": \"TableNode\"", 5, "field root: \"TableNode\" is not"},
        {Five, "\"Table\": \"ItemTable\", \"slots\": [\n      {\"Letter\": \"Y\"",
         "\"Table\": null, \"slots\": [\n      {\"Letter\": \"Y\"", 7, "first[0].Table: is null, not a text"},
        {TwoAliceBlues, "\"node\": \"TableNode\",", "\"node\": \"TableNode\", \"Prior\": null,", 2,
         "\"Prior\" is not a field of a TableNode (its fields are Letter, node, Table, slots)"},
        {Three, "\"Letter\": \"V\", \"slot\": 21", "\"Letter\": \"V\", \"slot\": 20", 20,
         "first[2].slot: 20 is not the slot of \"V\", 21"},
        {Three, "\"node\": \"LetterNode\", \"items\": [\n        {\"record\": \"Item6\", \"Id\": \"Vivid",
         "\"node\": \"GroupNode\", \"items\": [\n        {\"record\": \"Item6\", \"Id\": \"Vivid", 21,
         "first[2].letters[0].node: \"GroupNode\" is not \"LetterNode\""},
        {Three, "\"first\": [\n", "\"first\": [\n    {\"Letter\": \"A\", \"slot\": 0, \"letters\": []},\n", 7,
         "first[0].letters: a used LetterTable slot without a LetterNode"},
        {Three, "\"letters\": [\n      {\"Letter\": \"C\"",
         "\"letters\": [\n      {\"Letter\": \"A\", \"node\": \"LetterNode\", \"items\": []},\n      {\"Letter\": "
         "\"C\"",
         21, "first[2].letters[0].items: a LetterNode without items"},
        // Counts and identifiers held twice.
        {Five, "\"itemCount\": 12", "\"itemCount\": 0", 4, "field itemCount: 0 is not 1 to 100"},
        {Five, "\"itemCount\": 12", "\"itemCount\": 101", 4, "field itemCount: 101 is not 1 to 100"},
        {Five, "\"itemCount\": 12", "\"itemCount\": 13", 4, "field itemCount: 13, but the structure holds 12 items"},
        {Five, "\"itemCount\": 12", "\"itemCount\": 11", 58,
         "first[8].slots[0].items[0]: more items than itemCount, 11"},
        {Five, "\"kind\": 5", "\"kind\": 6", 2, "field kind: unknown structure kind 6 (structure kinds are 1 to 5)"},
        {Five, "\"itemType\": 9", "\"itemType\": 0", 3, "field itemType: unknown item type 0 (item types are 1 to 10)"},
        {TwoAliceBlues, "", "", 5,
         "items[1].Id: \"Alice Blue\" is also the Id of the item on line 4: no two items share an Id"},
    };
    return refusals;
}

// Each refusal says where and what, and leaves nothing allocated, however
// much was built before it.
TEST(Replay, RefusesWhatIsNoSuchStructureOrItemAndKeepsNothing) {
    for (const Refusal& refusal : Refusals()) {
        const std::string text = Changed(refusal);
        SCOPED_TRACE(refusal.says);
        // Taken after the changed text is made, so the text is in both counts and only what
        // FromJson leaves can make them differ.
        const std::size_t live = LiveAllocations();
        try {
            const Replayed replayed = FromJson(text);
            // Reached only if the text was wrongly accepted. Releasing the result keeps that
            // failure from showing up a second time as a leak.
            ReleaseReplayed(replayed);
            ADD_FAILURE() << "accepted";
        } catch (const ReplayError& refused) {
            const std::string what = refused.what();
            EXPECT_EQ(refused.Line(), refusal.line) << what;
            EXPECT_EQ(what.rfind("line " + std::to_string(refusal.line), 0), 0U) << what;
            EXPECT_NE(what.find(refusal.says), std::string::npos) << what;
        }
        // Stands after the handler because the exception and the copy of its message may hold
        // memory of their own, which is gone only once the handler is left.
        EXPECT_EQ(LiveAllocations(), live);
    }
}

// Cut anywhere, a saved structure is refused, and nothing is left of it.
TEST(Replay, RefusesEveryCutOfASavedStructure) {
    const std::string text = Saved(Five);
    const std::size_t live = LiveAllocations();
    // Tries every fifth length from 0. The file ends in a brace and a newline, and losing just the
    // newline would leave a complete structure, so the longest cut tried is two characters short
    // and lacks the closing brace. Adding 1 to the length, not taking it from size(), avoids
    // wrapping on an empty text.
    for (std::size_t length = 0; length + 1 < text.size(); length += 5) {
        // A cut that was accepted would fail here and, as its result is dropped unreleased, in the
        // count below as well.
        EXPECT_THROW(FromJson(text.substr(0, length)), ReplayError) << length;
    }
    EXPECT_EQ(LiveAllocations(), live);
}

// The reader takes JSON as JSON is written, not only as the form writes it.
TEST(Replay, ReadsAnyLayoutOfTheSameJson) {
    // The fields are out of order, with record after Code and last of all inside Clock, and the
    // white space is mixed. The escapes stand for A, for U+00E9 and, as a surrogate pair, for
    // U+1F600: 0x10000 + (0x3D << 10) + 0x200.
    const char* const spread =
        "\r\n{ \"Code\" : 7 ,\t\"record\":\"Item2\", \"Id\": \"\\u0041lice B\\u00e9\\ud83d\\ude00\","
        "\n\"Clock\": {\"Sec\": 59, \"Min\": 4, \"Hour\": 7,"
        " \"owned\": true, \"record\": \"ClockTime\"}}\n";
    const Replayed replayed = FromJson(spread);
    // Written back, the fields take their usual order and the escaped characters come out as plain
    // UTF-8: two bytes for U+00E9 and four for U+1F600.
    EXPECT_EQ(ItemToJson(2, replayed.root),
              "{\n  \"record\": \"Item2\",\n  \"Id\": \"Alice B\xC3\xA9\xF0\x9F\x98\x80\",\n  \"Code\": 7,\n"
              "  \"Clock\": {\"record\": \"ClockTime\", \"owned\": true, \"Hour\": 7, \"Min\": 4, \"Sec\": 59}\n}\n");
    ReleaseReplayed(replayed);
}

// Writing takes only kinds and types there are.
TEST(Replay, WritesOnlyKindsAndTypesThereAre) {
    // Each call is just outside the range: kinds end at 5, item types run from 1 to 10. The null
    // root is not what is refused, as the last check shows.
    EXPECT_THROW(StructToJson(6, 1, nullptr), std::invalid_argument);
    EXPECT_THROW(StructToJson(1, 11, nullptr), std::invalid_argument);
    EXPECT_THROW(ItemToJson(0, nullptr), std::invalid_argument);
    // A null root with a valid kind and type is written as a structure without items, its root
    // still named after the kind. The text goes one way only, since FromJson refuses an itemCount
    // of 0.
    EXPECT_EQ(StructToJson(2, 3, nullptr),
              "{\n  \"kind\": 2,\n  \"itemType\": 3,\n  \"itemCount\": 0,\n  \"root\": \"TableNode\",\n  \"first\": [\n"
              "  ]\n}\n");
}

} // namespace
} // namespace brindle::testing
