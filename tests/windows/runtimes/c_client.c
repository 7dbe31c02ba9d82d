/* A C client of brindle.dll without a C++ runtime: it walks what it gets
 * through the published layouts and gives every part to ReleaseBlock, its
 * C runtime's (or the process heap's) own release. */
#include <stddef.h>

#include "brindle.h"
#include "c_release.h"
#include "every_call.h"
#include "heap_census.h"
#include "kernel32.h"

/* Both counts also run through the unmeasured first round and are never reset, so a refusal or
   null result there still fails the client. */
static unsigned long Refused;
static unsigned long NullResults;

/* Null is skipped rather than counted as refused, so callers can pass optional parts and failed
   results unchecked. */
static void Release(void* block) {
    if (block != NULL && !ReleaseBlock(block)) ++Refused;
}

/* Gives the pointer stored at that offset, not the address of the field, so offset must be that of
   a pointer member and record must not be null. */
static void* PointerAt(void* record, size_t offset) { return *(void**)((char*)record + offset); }

/* Where a record type keeps Next and the part its third field owns. */
enum Owned { OwnsNothing, OwnsBlock, OwnsNameDate };
typedef struct ItemLayout {
    size_t next;
    /* Read only when kind is not OwnsNothing; the 0 in such rows is a filler, not an offset. */
    size_t owned;
    enum Owned kind;
} ItemLayout;

/* Indexed by the item type itself, so row 0 only fills the place and the rows must stay in type
   order. Item10 holds its calendar inside the record, which is why its row points at the Month
   within it: that string is the one separate block. */
static const ItemLayout Layouts[] = {
    {0, 0, OwnsNothing},
    {offsetof(Item1, Next), offsetof(Item1, Clock), OwnsBlock},
    {offsetof(Item2, Next), offsetof(Item2, Clock), OwnsBlock},
    {offsetof(Item3, Next), 0, OwnsNothing},
    {offsetof(Item4, Next), offsetof(Item4, Calendar), OwnsBlock},
    {offsetof(Item5, Next), offsetof(Item5, Calendar), OwnsBlock},
    {offsetof(Item6, Next), 0, OwnsNothing},
    {offsetof(Item7, Next), offsetof(Item7, Calendar), OwnsBlock},
    {offsetof(Item8, Next), 0, OwnsNothing},
    {offsetof(Item9, Next), offsetof(Item9, Calendar), OwnsNameDate},
    {offsetof(Item10, Next), offsetof(Item10, Calendar.Month), OwnsBlock},
};

static void ReleaseItemChain(int type, void* item) {
    const ItemLayout* layout = &Layouts[type];
    while (item != NULL) {
        /* Both pointers are copied out before anything is released, since the record that holds
           them goes last. */
        void* next = PointerAt(item, layout->next);
        void* owned = layout->kind == OwnsNothing ? NULL : PointerAt(item, layout->owned);
        /* A NameDate is a block that owns a further block, its Month, which has to go while the
           NameDate can still be read. */
        if (layout->kind == OwnsNameDate && owned != NULL) Release(((NameDate*)owned)->Month);
        Release(owned);
        Release(((Item1*)item)->Id); /* Id comes first in every record */
        Release(item);
        item = next;
    }
}

static void ReleaseLetterChain(int type, void* chain) {
    LetterNode* node = chain;
    while (node != NULL) {
        LetterNode* next = node->Next;
        ReleaseItemChain(type, node->Items);
        Release(node);
        node = next;
    }
}

static void ReleaseItemTable(int type, void* slots) {
    void** table = slots;
    int slot;
    /* An absent table has no slots to read; an empty slot in a present one is just a null chain,
       which ReleaseItemChain passes over. */
    if (table == NULL) return;
    for (slot = 0; slot < BrindleTableSlots; ++slot) ReleaseItemChain(type, table[slot]);
    Release(table);
}

/* A first-level chain: what hangs below each node (at belowAt) before the
 * node, read from its Next (at nextAt) first. */
typedef void (*ReleaseBelow)(int type, void* below);

/* The node types differ in layout, so the caller supplies both offsets and the function that fits
   what hangs below. The walk follows Next alone and ends at null, so each node is released once. */
static void ReleaseNodeChain(int type, void* node, size_t belowAt, size_t nextAt, ReleaseBelow releaseBelow) {
    while (node != NULL) {
        void* next = PointerAt(node, nextAt);
        releaseBelow(type, PointerAt(node, belowAt));
        Release(node);
        node = next;
    }
}

static void ReleaseStructure(int kind, int type, void* root) {
    switch (kind) {
    case 1:
        ReleaseNodeChain(type, root, offsetof(GroupNode, Letters), offsetof(GroupNode, Next), ReleaseLetterChain);
        break;
    case 2:
        ReleaseNodeChain(type, root, offsetof(TableNode, Table), offsetof(TableNode, Next), ReleaseItemTable);
        break;
    case 3:
        /* Kind 3 has no first-level chain: root is itself the slot table, each slot starting a
           letter chain, and the table is released after them. */
        if (root != NULL) {
            LetterNode** table = root;
            int slot;
            for (slot = 0; slot < BrindleTableSlots; ++slot) ReleaseLetterChain(type, table[slot]);
            Release(table);
        }
        break;
    case 4:
        ReleaseNodeChain(type, root, offsetof(DoubleGroupNode, Letters), offsetof(DoubleGroupNode, Next),
                         ReleaseLetterChain);
        break;
    /* Takes kind 5, and would treat an unknown kind as 5 too, just as CallStruct does. */
    default:
        ReleaseNodeChain(type, root, offsetof(DoubleTableNode, Table), offsetof(DoubleTableNode, Next),
                         ReleaseItemTable);
        break;
    }
}

/* Hands the result on so that a call can be counted and released in one expression. */
static void* Built(void* result) {
    if (result == NULL) ++NullResults;
    return result;
}

static void* CallStruct(int kind, int type, int count) {
    switch (kind) {
    case 1: return GetStruct1(type, count);
    case 2: return GetStruct2(type, count);
    case 3: return GetStruct3(type, count);
    case 4: return GetStruct4(type, count);
    default: return GetStruct5(type, count);
    }
}

/* One round makes 120 calls: for each of 10 types, 2 items and 5 kinds at 2 sizes. */
static void EveryTypeAndKind(void) {
    int type;
    int kind;
    for (type = 1; type <= 10; ++type) {
        ReleaseItemChain(type, Built(GetItem(type, NULL)));
        ReleaseItemChain(type, Built(GetItem(type, GivenId)));
        for (kind = 1; kind <= 5; ++kind) {
            ReleaseStructure(kind, type, Built(CallStruct(kind, type, SmallStructure)));
            ReleaseStructure(kind, type, Built(CallStruct(kind, type, LargeStructure)));
        }
    }
}

static int Run(void) {
    HeapCensus before;
    int round;
    EveryTypeAndKind();
    /* Taken after a complete first round, so blocks the library keeps from its start are in both
       censuses and do not count as left behind. */
    before = TakeHeapCensus();
    for (round = 0; round < MeasuredRounds; ++round) EveryTypeAndKind();
    return ReportCensus(ClientName, before, TakeHeapCensus(), Refused, NullResults);
}

/* The program's entry point: there is no C runtime to start it. */
void ClientStart(void) { ExitProcess((unsigned int)Run()); }
