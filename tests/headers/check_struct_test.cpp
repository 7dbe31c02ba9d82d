// brindle::CheckStruct on structures the library built, corrupted one rule
// at a time and edited soundly the way a client would, and on structures
// made by hand in read-only memory.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "support/fresh_process.h"
#include "support/library_calls.h"
#include "support/structure_text.h"

namespace brindle::testing {
namespace {

// Four names, all drawn for four items: kinds 1, 2, 4 and 5 get the
// first-level chain C, K, M; C holds the chains B and R, K holds S, M holds C.
const std::string FourNames = "Cyan Blue\nCyan Rose\nKhaki Sand\nMint Cream\n";

char* Text(const char* text) { return const_cast<char*>(text); } // the checker never writes

// ---- finding parts of a structure by their letters

template <class Node>
Node* NodeOf(void* root, char letter) {
    // Follows Next until the letter matches and gives null when no node has it. Callers use the
    // result at once, so they may ask only for letters the structure holds, and must do so before
    // a link is bent into a cycle.
    auto* node = static_cast<Node*>(root);
    while (node != nullptr && node->Letter != letter) node = node->Next;
    return node;
}
LetterNode* LetterOf(LetterNode* head, char letter) { return NodeOf<LetterNode>(head, letter); }
// A structure of kind 3 has no chain of nodes at its first level: its root is an array of
// LetterNode pointers indexed by letter, so 'C' is at index 2.
LetterNode* SlotOf(void* root, char letter) { return static_cast<LetterNode**>(root)[letter - 'A']; }
// The same slot by reference, for the tests that store into it; SlotOf only hands out a copy of
// the pointer.
LetterNode*& SlotRef(void* root, char letter) { return static_cast<LetterNode**>(root)[letter - 'A']; }
template <class Node>
void*& TableSlot(void* root, char first, char second) {
    // Gives the slot itself, so callers can replace the item chain it holds as well as read it.
    // Slot 'S' - 'A' is 18.
    return NodeOf<Node>(root, first)->Table[second - 'A'];
}
template <class ItemT, class Node>
ItemT* GroupItem(void* root, char first, char second) {
    // The first item of the chain under two letters. Items is an untyped pointer, so ItemT must be
    // the type the structure was built with.
    return static_cast<ItemT*>(LetterOf(NodeOf<Node>(root, first)->Letters, second)->Items);
}
template <class ItemT, class Node>
ItemT* TableItem(void* root, char first, char second) {
    return static_cast<ItemT*>(TableSlot<Node>(root, first, second));
}
template <class ItemT>
ItemT* Kind3Item(void* root, char first, char second) {
    // Kind 3 finds its first letter by index and its second along the LetterNode chain, so it
    // needs a path of its own.
    return static_cast<ItemT*>(LetterOf(SlotOf(root, first), second)->Items);
}

// Sets a field and gives back what puts it back.
using Undo = std::function<void()>;
template <class T, class V>
Undo Set(T& field, V value) {
    // The returned function refers to the field itself and not to the letters that led to it. It
    // still works after a node's letter has been changed, but must run before the structure is
    // released.
    const T old = field;
    // The cast lets one helper store a character, a null pointer or the untyped root into fields
    // of different types.
    field = static_cast<T>(value);
    return [&field, old] { field = old; };
}

// One row: which structure to build, how to damage it, and the exact problem expected. The item
// types vary from row to row, so the places are tried with different records.
struct Corruption {
    int kind;
    int type;
    // Takes the root, does the damage and returns what reverses it.
    std::function<Undo(void*)> apply;
    std::string problem;
};

// The end shared by problems about LetterNode and item chains. A loop and a chain linked from two
// places look the same to the walk, so one text covers both; first-level nodes have a text of
// their own.
const std::string Revisited = "reached a second time: a cycle in Next, or a chain linked from two places";

std::vector<Corruption> Corruptions() {
    // The paths in these problems use letters as they stand after the damage: a node changed from
    // K to B is reported as 'B'. Equal letters count as out of order too, as the second row shows,
    // where 'B' follows 'B'.
    return {
        // letters out of order, at both levels
        {1, 3, [](void* r) { return Set(NodeOf<GroupNode>(r, 'K')->Letter, 'B'); },
         "GroupNode 'B': letter does not come after 'C': letters must ascend"},
        {3, 5, [](void* r) { return Set(LetterOf(SlotOf(r, 'C'), 'R')->Letter, 'B'); },
         "LetterTable slot 'C' > LetterNode 'B': letter does not come after 'B': letters must ascend"},
        // letters that are not capitals
        {2, 7, [](void* r) { return Set(NodeOf<TableNode>(r, 'K')->Letter, 'k'); },
         "TableNode 'k': letter is not a capital A to Z"},
        {4, 1, [](void* r) { return Set(NodeOf<DoubleGroupNode>(r, 'M')->Letters->Letter, 'c'); },
         "DoubleGroupNode 'M' > LetterNode 'c': letter is not a capital A to Z"},
        // empty below a node
        {1, 8, [](void* r) { return Set(NodeOf<GroupNode>(r, 'K')->Letters->Items, nullptr); },
         "GroupNode 'K' > LetterNode 'S': no items (Items is null)"},
        {4, 9, [](void* r) { return Set(NodeOf<DoubleGroupNode>(r, 'K')->Letters, nullptr); },
         "DoubleGroupNode 'K': no LetterNode below (Letters is null)"},
        {5, 10, [](void* r) { return Set(TableSlot<DoubleTableNode>(r, 'M', 'C'), nullptr); },
         "DoubleTableNode 'M': ItemTable has no used slot"},
        {2, 4, [](void* r) { return Set(NodeOf<TableNode>(r, 'K')->Table, nullptr); },
         "TableNode 'K': no ItemTable below (Table is null)"},
        // items under the wrong initials
        {1, 6,
         [](void* r) {
             // "Cyan Rose" now hangs under both B and R. The walk reaches B first, so it is
             // reported there as misplaced and not later under R as reached twice.
             return Set(GroupItem<Item6, GroupNode>(r, 'C', 'B')->Next, GroupItem<Item6, GroupNode>(r, 'C', 'R'));
         },
         "GroupNode 'C' > LetterNode 'B' > item 2 \"Cyan Rose\": second initial 'R' does not belong under 'B'"},
        {2, 3,
         [](void* r) {
             // Both initials of "Mint Cream" are wrong under K and S; the first initial is the one
             // reported.
             return Set(TableItem<Item3, TableNode>(r, 'K', 'S')->Next, TableItem<Item3, TableNode>(r, 'M', 'C'));
         },
         "TableNode 'K' > slot 'S' > item 2 \"Mint Cream\": first initial 'M' does not belong under 'K'"},
        // a duplicate identifier: a client's item of the same Id, appended
        {3, 2,
         [](void* r) -> Undo {
             // Set would not do here, as the added item has to be released again and not just
             // unlinked. Its text equals that of the first item but its memory does not, so
             // identifiers are compared by their characters.
             Item2* first = Kind3Item<Item2>(r, 'C', 'B');
             first->Next = static_cast<Item2*>(GetItem(2, "Cyan Blue"));
             return [first] {
                 ReleaseItem(first->Next);
                 first->Next = nullptr;
             };
         },
         "LetterTable slot 'C' > LetterNode 'B' > item 2 \"Cyan Blue\": identifier already used by item 1 of this "
         "chain"},
        // Prior links
        {5, 8, [](void* r) { return Set(NodeOf<DoubleTableNode>(r, 'M')->Prior, NodeOf<DoubleTableNode>(r, 'C')); },
         "DoubleTableNode 'M': Prior is 'C', expected 'K'"},
        {4, 5, [](void* r) { return Set(NodeOf<DoubleGroupNode>(r, 'C')->Prior, NodeOf<DoubleGroupNode>(r, 'M')); },
         "DoubleGroupNode 'C': Prior points to no node met so far, expected null"},
        {5, 4, [](void* r) { return Set(NodeOf<DoubleTableNode>(r, 'M')->Prior, NodeOf<DoubleTableNode>(r, 'M')); },
         "DoubleTableNode 'M': Prior is 'M', expected 'K'"},
        {5, 1, [](void* r) { return Set(NodeOf<DoubleTableNode>(r, 'K')->Prior, nullptr); },
         "DoubleTableNode 'K': Prior is null, expected 'C'"},
        // cycles in every kind of chain
        {1, 1, [](void* r) { return Set(NodeOf<GroupNode>(r, 'M')->Next, r); },
         "GroupNode 'C': Next leads back to this node"},
        {2, 9, [](void* r) { return Set(NodeOf<TableNode>(r, 'M')->Next, NodeOf<TableNode>(r, 'M')); },
         "TableNode 'M': Next leads back to this node"},
        {4, 6, [](void* r) { return Set(NodeOf<DoubleGroupNode>(r, 'M')->Next, NodeOf<DoubleGroupNode>(r, 'K')); },
         "DoubleGroupNode 'K': Next leads back to this node"},
        {5, 3, [](void* r) { return Set(NodeOf<DoubleTableNode>(r, 'M')->Next, r); },
         "DoubleTableNode 'C': Next leads back to this node"},
        {1, 4,
         [](void* r) {
             // The walk goes B, R and back to B. B does not come after R either, yet the repeat is
             // what must be reported, so it is noticed before the letters are compared.
             LetterNode* letters = NodeOf<GroupNode>(r, 'C')->Letters;
             return Set(LetterOf(letters, 'R')->Next, letters);
         },
         "GroupNode 'C' > LetterNode 'B': " + Revisited},
        {3, 10,
         [](void* r) {
             LetterNode* rose = LetterOf(SlotOf(r, 'C'), 'R');
             return Set(rose->Next, rose);
         },
         "LetterTable slot 'C' > LetterNode 'R': " + Revisited},
        {3, 7,
         [](void* r) {
             // The loop brings the walk back to the same item as number 2. Its Id is of course the
             // same, but the problem named is the repeat and not a duplicate identifier.
             Item7* sand = Kind3Item<Item7>(r, 'K', 'S');
             return Set(sand->Next, sand);
         },
         "LetterTable slot 'K' > LetterNode 'S' > item 2 \"Khaki Sand\": " + Revisited},
        {5, 2,
         [](void* r) {
             Item2* cream = TableItem<Item2, DoubleTableNode>(r, 'M', 'C');
             return Set(cream->Next, cream);
         },
         "DoubleTableNode 'M' > slot 'C' > item 2 \"Mint Cream\": " + Revisited},
        // one chain, table or block reached from two places
        {4, 3,
         [](void* r) {
             // No cycle here: the item is met under K and then again under M. It would also have
             // the wrong initials under M, and the repeat is reported ahead of that.
             return Set(NodeOf<DoubleGroupNode>(r, 'M')->Letters->Items,
                        GroupItem<Item3, DoubleGroupNode>(r, 'K', 'S'));
         },
         "DoubleGroupNode 'M' > LetterNode 'C' > item 1 \"Khaki Sand\": " + Revisited},
        {2, 5, [](void* r) { return Set(NodeOf<TableNode>(r, 'M')->Table, NodeOf<TableNode>(r, 'K')->Table); },
         "TableNode 'M': ItemTable reached a second time: it is linked from two places"},
        {3, 1, [](void* r) { return Set(SlotRef(r, 'M'), SlotOf(r, 'K')); },
         "LetterTable slot 'M' > LetterNode 'S': " + Revisited},
        {1, 2,
         [](void* r) {
             // Item2 holds its ClockTime by pointer, and each item must have its own. The report
             // falls on R, the second holder the walk meets.
             return Set(GroupItem<Item2, GroupNode>(r, 'C', 'R')->Clock,
                        GroupItem<Item2, GroupNode>(r, 'C', 'B')->Clock);
         },
         "GroupNode 'C' > LetterNode 'R' > item 1 \"Cyan Rose\": Clock is also held by another part of what is "
         "checked"},
        // items that break the item rules
        {1, 2, [](void* r) { return Set(GroupItem<Item2, GroupNode>(r, 'C', 'R')->Clock->Hour, 24); },
         "GroupNode 'C' > LetterNode 'R' > item 1 \"Cyan Rose\": Clock: hour 24 is not 0 to 23"},
        {2, 1, [](void* r) { return Set(TableItem<Item1, TableNode>(r, 'K', 'S')->Clock, Text("7:05:09")); },
         "TableNode 'K' > slot 'S' > item 1 \"Khaki Sand\": Clock: \"7:05:09\" is not written hh:mm:ss"},
        {2, 6,
         [](void* r) {
             // Item6 keeps its date in itself, so the whole record is replaced and later put back
             // by value.
             return Set(TableItem<Item6, TableNode>(r, 'M', 'C')->Calendar, NumDate{30, 2, 2019});
         },
         "TableNode 'M' > slot 'C' > item 1 \"Mint Cream\": Calendar: day 30 is not a day of month 2 of 2019"},
        {3, 4, [](void* r) { return Set(Kind3Item<Item4>(r, 'C', 'B')->Calendar, Text("05-3-2019")); },
         "LetterTable slot 'C' > LetterNode 'B' > item 1 \"Cyan Blue\": Calendar: \"05-3-2019\" is not written "
         "dd-mm-year"},
        {4, 9,
         [](void* r) { return Set(GroupItem<Item9, DoubleGroupNode>(r, 'K', 'S')->Calendar->Month, Text("Sept")); },
         "DoubleGroupNode 'K' > LetterNode 'S' > item 1 \"Khaki Sand\": Calendar: month \"Sept\" is not one of "
         "\"January\" ... \"December\""},
        {5, 7, [](void* r) { return Set(TableItem<Item7, DoubleTableNode>(r, 'K', 'S')->Id, Text("Khaki sand")); },
         "DoubleTableNode 'K' > slot 'S' > item 1 \"Khaki sand\": second word of Id does not start with a capital A "
         "to Z"},
        // where two rules break, the first in walk order is named
        {5, 5,
         [](void* r) {
             // M is damaged first and K second, but the walk meets K before M. The expected
             // problem therefore follows the order in the structure, not the order of the damage.
             const Undo prior = Set(NodeOf<DoubleTableNode>(r, 'M')->Prior, nullptr);
             const Undo letter = Set(NodeOf<DoubleTableNode>(r, 'K')->Letter, 'k');
             // Both undo functions are captured by value, because the locals are gone when this
             // runs. They touch different fields and do not depend on one another.
             return [prior, letter] {
                 letter();
                 prior();
             };
         },
         "DoubleTableNode 'k': letter is not a capital A to Z"},
    };
}

TEST(CheckStruct, CatchesEachCorruptionWithItsPlaceAndEndsOnEveryCycle) {
    InFreshProcess(FourNames, [] {
        for (const Corruption& c : Corruptions()) {
            // Names the row in each failure inside the loop, since the same few lines of checks
            // serve all of them.
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " type " + std::to_string(c.type) + ": " + c.problem);
            void* root = GetStruct(c.kind, c.type, 4);
            // Shows that the structure is sound beforehand, so whatever is found afterwards comes
            // from the damage.
            ASSERT_EQ(CheckStruct(c.kind, c.type, root, 4).problem, "");
            const Undo undo = c.apply(root);
            const CheckReport report = CheckStruct(c.kind, c.type, root, 4);
            EXPECT_FALSE(report);
            EXPECT_EQ(report.problem, c.problem);
            // Four items are built, and the row with the duplicate adds a fifth. On a looped chain
            // this also shows that CollectIds stops and does not list items over and over.
            EXPECT_LE(CollectIds(c.kind, c.type, root).size(), 5U); // each item once, and it ends
            // Must come before the release, which has to be given the structure as it was built:
            // no loops, no part held twice and no item cut off.
            undo();
            // Shows that the undo restored everything and that checking left the structure
            // unchanged.
            EXPECT_EQ(CheckStruct(c.kind, c.type, root, 4).problem, "");
            ReleaseStruct(c.kind, c.type, root);
        }
    });
}

TEST(CheckStruct, PassesWhatTheLibraryBuildsAndCountsItsItems) {
    InFreshProcess(FourNames, [] {
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            void* root = GetStruct(kind, 8, 4);
            // Without a fourth argument the number of items is not compared; the next line passes
            // a wrong one to show that it is when given.
            EXPECT_TRUE(CheckStruct(kind, 8, root));
            EXPECT_EQ(CheckStruct(kind, 8, root, 5).problem, "structure holds 4 items, expected 5") << kind;
            // The Ids come in walk order, by first and then second letter, whatever order the
            // names were drawn in.
            EXPECT_EQ(CollectIds(kind, 8, root),
                      (std::vector<std::string>{"Cyan Blue", "Cyan Rose", "Khaki Sand", "Mint Cream"}));
            ReleaseStruct(kind, 8, root);
        }
        // The function for one kind takes the item type as a template argument and the root as its
        // own node type, so neither number is passed.
        auto* root = static_cast<DoubleGroupNode*>(GetStruct4(5, 4));
        EXPECT_TRUE(CheckStruct4<Item5>(root, 4));
        ReleaseStruct4<Item5>(root);
    });
}

// ---- sound edits a client makes

// Unlinks the head of a LetterNode's item chain and releases it.
template <class ItemT>
void RemoveHead(LetterNode& node) {
    auto* head = static_cast<ItemT*>(node.Items);
    // Next has to be read and stored before the release, after which the head can no longer be
    // used. Taking the only item leaves Items null, which the check refuses, so the caller must
    // then remove the node as well.
    node.Items = head->Next;
    ReleaseItem(head);
}

TEST(CheckStruct, PassesSoundEdits) {
    // With "Cyan Bell" there are five names, and it shares first letter C and second letter B with
    // "Cyan Blue". That gives the one chain of two that the first edit needs.
    InFreshProcess(FourNames + "Cyan Bell\n", [] {
        // An item out of a chain of two.
        auto* groups = static_cast<GroupNode*>(GetStruct1(3, 5));
        // C is the first letter in use, so the root is its node. Which of the two items is at the
        // head does not matter: one stays, and B keeps a sound chain.
        RemoveHead<Item3>(*LetterOf(groups->Letters, 'B'));
        EXPECT_EQ(CheckStruct1<Item3>(groups, 4).problem, "");
        ReleaseStruct1<Item3>(groups);

        // The last item of a node, with its LetterNode and DoubleGroupNode.
        auto* doubles = static_cast<DoubleGroupNode*>(GetStruct4(9, 5));
        DoubleGroupNode* k = NodeOf<DoubleGroupNode>(doubles, 'K');
        // "Khaki Sand" is the only item under K, so both its LetterNode and its DoubleGroupNode
        // must go too; an empty node would be reported.
        RemoveHead<Item9>(*k->Letters);
        delete k->Letters;
        // K lies between C and M, so both neighbours exist and need no null check. Both directions
        // are relinked, because the check compares each Prior with the node before, and k is
        // deleted only after its links have been read.
        k->Prior->Next = k->Next;
        k->Next->Prior = k->Prior;
        delete k;
        EXPECT_EQ(CheckStruct4<Item9>(doubles, 4).problem, "");
        ReleaseStruct4<Item9>(doubles);

        // The same at the end of a table chain: the node, its ItemTable and item.
        auto* tables = static_cast<DoubleTableNode*>(GetStruct5(1, 5));
        DoubleTableNode* m = NodeOf<DoubleTableNode>(tables, 'M');
        ReleaseItemTable<Item1>(m->Table);
        // M is the last node, so there is no following node whose Prior would need correcting.
        m->Prior->Next = nullptr;
        delete m;
        EXPECT_EQ(CheckStruct5<Item1>(tables, 4).problem, "");
        ReleaseStruct5<Item1>(tables);

        // Client items with new nodes: a TableNode with its ItemTable at the
        // end, a LetterNode in an empty slot, and an Id differing only in case.
        auto* table = static_cast<TableNode*>(GetStruct2(6, 5));
        TableNode* last = NodeOf<TableNode>(table, 'M');
        // The parentheses after the new array set its slots to null, which is how an unused slot
        // is recognised. 'Z' goes after 'M', so the letters still ascend.
        last->Next = new TableNode{new void*[BrindleTableSlots](), 'Z', nullptr};
        // The slot follows the second word's initial: "Zinc White" goes to 'W' - 'A', which is 22,
        // in the table of node Z.
        last->Next->Table['W' - 'A'] = GetItem(6, "Zinc White");
        auto* blue = static_cast<Item6*>(GetItem(6, "Cyan BLUE"));
        void*& chain = TableSlot<TableNode>(table, 'C', 'B');
        // The new item must point at the old head before the slot points at the new item. The
        // other way round it would point at itself and the old chain would be lost. As chain is a
        // reference, the next line writes into the table.
        blue->Next = static_cast<Item6*>(chain);
        chain = blue;
        // Five items drawn and two added. "Cyan BLUE" beside "Cyan Blue" is no duplicate, as
        // identifiers are compared with their case.
        EXPECT_EQ(CheckStruct2<Item6>(table, 7).problem, "");
        ReleaseStruct2<Item6>(table);

        auto** letters = static_cast<LetterNode**>(GetStruct3(10, 5));
        // None of the five names starts with A, so this slot was null and nothing is overwritten.
        // The node's letter G is the initial of "Gold".
        SlotRef(letters, 'A') = new LetterNode{GetItem(10, "Amber Gold"), 'G', nullptr};
        EXPECT_EQ(CheckStruct3<Item10>(letters, 6).problem, "");
        ReleaseStruct3<Item10>(letters);
    });
}

// ---- structures made by hand

// Memory that can be made read-only, so that a write by the checker faults.
class SealableArena {
public:
    // Fresh anonymous pages are writable, so records can be built and linked in them before Seal()
    // is called.
    SealableArena()
        : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) * 4),
          base_(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~SealableArena() { munmap(base_, size_); }
    // The destructor unmaps the pages, so a copy would unmap them twice.
    SealableArena(const SealableArena&) = delete;
    SealableArena& operator=(const SealableArena&) = delete;

    template <class T>
    T* Make(const T& value) {
        // Rounds up to the next multiple of T's alignment, since Copy can leave used_ at any byte.
        // With 10 bytes used and an alignment of 8 it gives (10 + 7) / 8 * 8 = 16.
        used_ = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        void* at = static_cast<char*>(base_) + used_;
        used_ += sizeof(T);
        // Builds the copy inside the arena. Its destructor is never run; the memory simply goes
        // with the pages.
        return new (at) T(value);
    }
    // Puts the text, with its NUL, straight after what is there. Characters need no alignment, and
    // the next Make rounds up again.
    char* Copy(const char* text) {
        char* copy = static_cast<char*>(base_) + used_;
        std::memcpy(copy, text, std::strlen(text) + 1);
        used_ += std::strlen(text) + 1;
        return copy;
    }
    // After this a write to the pages faults, so Make, Copy and changes to links have to come
    // earlier.
    void Seal() { ASSERT_EQ(mprotect(base_, size_, PROT_READ), 0); }

private:
    // Declared before base_ because members are initialised in this order and the mapping needs
    // the size.
    std::size_t size_;
    void* base_;
    std::size_t used_ = 0;
};

TEST(CheckStruct, OnlyReadsWhatItChecks) {
    SealableArena arena;
    // Places the Id, the month's text, the date and the item in the arena, so that a write to any
    // of them would be caught once it is sealed.
    auto item9 = [&](const char* id, Item9* next) {
        NameDate* date = arena.Make(NameDate{1, arena.Copy("March"), 2019});
        return arena.Make(Item9{arena.Copy(id), 9, date, next});
    };
    // The empty braces set the slots to null, and data() gives the void** that a node's Table
    // takes.
    void** cTable = arena.Make(std::array<void*, BrindleTableSlots>{})->data();
    void** kTable = arena.Make(std::array<void*, BrindleTableSlots>{})->data();
    // The inner call makes the second item, so the chain runs "Cyan Blue", "Cyan Bell". Items
    // within one chain need not be in alphabetical order.
    cTable['B' - 'A'] = item9("Cyan Blue", item9("Cyan Bell", nullptr));
    kTable['S' - 'A'] = item9("Khaki Sand", nullptr);
    auto* c = arena.Make(DoubleTableNode{cTable, 'C', nullptr, nullptr});
    // The two nodes point at each other, so c is made first with a null Next, which is filled in
    // once K exists with c as its Prior.
    c->Next = arena.Make(DoubleTableNode{kTable, 'K', nullptr, c});

    Item3* loop = arena.Make(Item3{arena.Copy("Amber Ash"), 3, {1, 2, 3}, nullptr});
    // Tries the looped case on read-only memory too: the repeat has to be noticed without leaving
    // a mark in the records.
    loop->Next = loop;
    auto* group = arena.Make(GroupNode{arena.Make(LetterNode{loop, 'A', nullptr}), 'A', nullptr});
    arena.Seal();

    EXPECT_EQ(CheckStruct5<Item9>(c, 3).problem, "");
    EXPECT_EQ(CollectIds(5, 9, c), (std::vector<std::string>{"Cyan Blue", "Cyan Bell", "Khaki Sand"}));
    // The single item is met again through its own Next and so is named as item 2, with the same
    // Id as item 1.
    EXPECT_EQ(CheckStruct1<Item3>(group).problem,
              "GroupNode 'A' > LetterNode 'A' > item 2 \"Amber Ash\": " + Revisited);
    EXPECT_EQ(CollectIds(1, 3, group), std::vector<std::string>{"Amber Ash"});
}

TEST(CheckStruct, EmptyStructuresAndUnknownNumbers) {
    LetterNode* emptyTable[BrindleTableSlots] = {};
    // For these kinds a null root is an empty structure, sound with an expected count of 0 or with
    // none. Kind 3 is left out because its empty form is a table of null slots, checked below.
    for (const int kind : {1, 2, 4, 5}) {
        EXPECT_TRUE(CheckStruct(kind, 1, nullptr, 0)) << kind;
        EXPECT_TRUE(CheckStruct(kind, 1, nullptr)) << kind;
        EXPECT_EQ(CheckStruct(kind, 1, nullptr, 3).problem, "structure holds 0 items, expected 3");
    }
    EXPECT_TRUE(CheckStruct3<Item1>(emptyTable, 0));
    // A null root is a fault for kind 3 even when 0 items are expected, so the missing table is
    // reported and not taken for emptiness.
    EXPECT_EQ(CheckStruct(3, 1, nullptr, 0).problem, "LetterTable is null: a structure of kind 3 always has one");
    EXPECT_EQ(CheckStruct(0, 1, emptyTable).problem, "unknown structure kind 0 (structure kinds are 1 to 5)");
    EXPECT_EQ(CheckStruct(6, 1, emptyTable).problem, "unknown structure kind 6 (structure kinds are 1 to 5)");
    EXPECT_EQ(CheckStruct(3, 11, emptyTable).problem, "unknown item type 11 (item types are 1 to 10)");
    // CollectIds has no report to put a problem in: for an unknown kind, an unknown type or a null
    // table it gives an empty list.
    EXPECT_TRUE(CollectIds(6, 1, emptyTable).empty());
    EXPECT_TRUE(CollectIds(3, 0, emptyTable).empty());
    EXPECT_TRUE(CollectIds(3, 1, nullptr).empty());
}

} // namespace
} // namespace brindle::testing
