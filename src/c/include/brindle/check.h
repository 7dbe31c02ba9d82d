/* Checking an item or a whole structure from C against the rules everything
 * the library hands out satisfies and a sound edit keeps, with the same
 * rules and the same words as brindle/check.hpp. Link with libbrindle-c
 * (pkg-config brindle-c, CMake Brindle::c).
 *
 * Each function returns 0 when the item or structure is sound and writes an
 * empty text into message; otherwise it returns 1 and writes the first
 * broken rule and where it broke, one line without a line end. The text is
 * cut to size - 1 characters and always terminated; with a null message or
 * a size of 0 nothing is written. The checks only read, and end on a cycle
 * instead of looping; they cannot tell freed pointers from live ones. */
#ifndef BRINDLE_CHECK_H
#define BRINDLE_CHECK_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One item of type itemType (1 to 10). Next is not followed. */
int BrindleCheckItem(int itemType, const void* item, char* message, size_t size);

/* A whole structure of kind structKind (1 to 5) built of items of type
 * itemType (1 to 10). A null root of kinds 1, 2, 4 and 5 is an empty
 * structure, and sound. */
int BrindleCheckStruct(int structKind, int itemType, const void* root, char* message, size_t size);

#ifdef __cplusplus
}
#endif

#endif
