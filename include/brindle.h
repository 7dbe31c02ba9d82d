/* Brindle: freshly allocated, randomly filled test records and ready-made
 * linked structures of them.
 *
 * Every function returns null when it fails, after printing one line with
 * the reason on standard output. Everything reachable from a non-null result
 * was allocated for this call and belongs to the caller (see brindle/items.h
 * and brindle/nodes.h for how to release it, or use brindle/release.hpp).
 * The first call reads "Colors.txt" from the current directory. Call the
 * library from one thread at a time. */
#ifndef BRINDLE_H
#define BRINDLE_H

#include "brindle/export.h"
#include "brindle/items.h"
#include "brindle/nodes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One item of type itemType (1 to 10, record Item1 ... Item10). A null id
 * draws a two-word identifier from "Colors.txt"; otherwise id must be two
 * words split by one space, each starting with a capital A to Z, without
 * any of ' . , / \ & or a digit. The library copies it and never writes it. */
BRINDLE_API void* BRINDLE_CALL GetItem(int itemType, const char* id);

/* A structure of nItems (1 to 100) items of type itemType, filed by the
 * initials of their identifiers. Roots:
 *   1: GroupNode *        letter chains, then letter chains
 *   2: TableNode *        letter chain, then an ItemTable per node
 *   3: LetterNode **      a LetterTable, then letter chains
 *   4: DoubleGroupNode *  as 1, first level linked both ways
 *   5: DoubleTableNode *  as 2, first level linked both ways */
BRINDLE_API void* BRINDLE_CALL GetStruct1(int itemType, int nItems);
BRINDLE_API void* BRINDLE_CALL GetStruct2(int itemType, int nItems);
BRINDLE_API void* BRINDLE_CALL GetStruct3(int itemType, int nItems);
BRINDLE_API void* BRINDLE_CALL GetStruct4(int itemType, int nItems);
BRINDLE_API void* BRINDLE_CALL GetStruct5(int itemType, int nItems);

#ifdef __cplusplus
}
#endif

#endif
