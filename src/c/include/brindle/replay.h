/* Keeping what made a test fail, from C: a structure or an item written as
 * JSON text (the viewer's --format json, byte for byte), rebuilt from that
 * text in a later run exactly as it was, and a structure shrunk to the
 * fewest items for which the test still fails; the same as
 * brindle/replay.hpp. Link with libbrindle-c (pkg-config brindle-c, CMake
 * Brindle::c). What BrindleFromJson rebuilds is released as what the
 * library hands out is, with brindle/release.h. */
#ifndef BRINDLE_REPLAY_H
#define BRINDLE_REPLAY_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The JSON form of a sound structure of kind structKind (1 to 5) built of
 * items of type itemType (1 to 10), and of one item (Next is not
 * followed), as a NUL-terminated text that the caller releases with
 * BrindleReleaseJson. Null for a kind or type outside those ranges, or
 * when memory runs out. */
char* BrindleStructToJson(int structKind, int itemType, const void* root);
char* BrindleItemToJson(int itemType, const void* item);

/* Releases a text of BrindleStructToJson or BrindleItemToJson; null is
 * accepted. */
void BrindleReleaseJson(char* text);

/* A fresh structure or item from the NUL-terminated JSON text: its root
 * (the item itself for an item), with its kind in *structKind (0 for an
 * item) and its item type in *itemType, and an empty text in message.
 * A text that is not a structure or item in that form gives null, 0 in
 * both numbers, and in message what is wrong and where, one line without a
 * line end: "line 12, field first[0].letters[1].items[0].Calendar.Day: ...";
 * nothing is left allocated. The message is cut to size - 1 characters and
 * always terminated; with a null message or a size of 0 nothing is written.
 * structKind and itemType may be null. */
void* BrindleFromJson(const char* text, int* structKind, int* itemType, char* message, size_t size);

/* The smallest structure for which stillFails(root, context) stays nonzero:
 * items are taken out one at a time, with the nodes and slots they leave
 * empty, as long as stillFails stays nonzero for what is left (every
 * structure it is given is sound), until no single item can be. Everything
 * taken out is released; what is left is returned, and belongs to the
 * caller as root did. stillFails is called at most n(n + 1)/2 + 1 times for
 * n items. root comes back unchanged, nothing taken out, when stillFails
 * is zero for it at the start, when stillFails is null, for a kind or type
 * outside the ranges above, for a structure that is not sound, or when
 * memory runs out before it starts. */
void* BrindleShrinkStruct(int structKind, int itemType, void* root, int (*stillFails)(const void* root, void* context),
                          void* context);

#ifdef __cplusplus
}
#endif

#endif
