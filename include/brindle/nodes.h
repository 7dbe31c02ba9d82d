/* The letter nodes and tables that file items by the initials of the two
 * words of their identifiers.
 *
 * Letter is a capital A to Z; letter chains ascend by letter. A table has 26
 * slots, slot k for the letter 'A' + k. On Linux a table comes from the
 * array allocation (new[]) and a node from the single-object allocation
 * (new); on Windows each is a block of the C runtime of the module that
 * made the call, like every part of an item (see brindle/items.h). */
#ifndef BRINDLE_NODES_H
#define BRINDLE_NODES_H

#ifdef __cplusplus
extern "C" {
#endif

enum { BrindleTableSlots = 26 };

/* Second level: the item chain of one pair of initials. */
typedef struct LetterNode {
    void* Items; /* first item of the chain, of the structure's item type */
    signed char Letter;
    struct LetterNode* Next;
} LetterNode;

/* 26 item-chain heads (each like LetterNode.Items). */
typedef void* ItemTable[BrindleTableSlots];

/* 26 LetterNode-chain heads: the root of structure kind 3. */
typedef LetterNode* LetterTable[BrindleTableSlots];

/* First level of kind 1. */
typedef struct GroupNode {
    LetterNode* Letters;
    signed char Letter;
    struct GroupNode* Next;
} GroupNode;

/* First level of kind 2; Table points at the first slot of an ItemTable. */
typedef struct TableNode {
    void** Table;
    signed char Letter;
    struct TableNode* Next;
} TableNode;

/* First level of kind 4: kind 1 linked both ways. */
typedef struct DoubleGroupNode {
    LetterNode* Letters;
    signed char Letter;
    struct DoubleGroupNode* Next;
    struct DoubleGroupNode* Prior;
} DoubleGroupNode;

/* First level of kind 5: kind 2 linked both ways. */
typedef struct DoubleTableNode {
    void** Table;
    signed char Letter;
    struct DoubleTableNode* Next;
    struct DoubleTableNode* Prior;
} DoubleTableNode;

#ifdef __cplusplus
}
#endif

#endif
