/* Releasing what the library hands out, from C: every part with the form it
 * was made with (the C++ delete and delete[] that free() must not stand in
 * for), in the order brindle/items.h gives. Link with libbrindle-c
 * (pkg-config brindle-c, CMake Brindle::c).
 *
 * Both functions accept a null item or root and partly filled records and
 * structures (null fields are skipped). A type or kind number outside 1 to
 * 10 or 1 to 5 releases nothing. Next of an item is not followed by
 * BrindleReleaseItem; BrindleReleaseStruct releases everything reachable
 * from the root. Linux only: on Windows a C program releases each part with
 * its own free (see the manual's Windows page). */
#ifndef BRINDLE_RELEASE_H
#define BRINDLE_RELEASE_H

#ifdef __cplusplus
extern "C" {
#endif

/* One item of type itemType (1 to 10, record Item1 ... Item10) with
 * everything it owns. */
void BrindleReleaseItem(int itemType, void* item);

/* A whole structure of kind structKind (1 to 5, as GetStruct1 ...
 * GetStruct5 return it) built of items of type itemType. */
void BrindleReleaseStruct(int structKind, int itemType, void* root);

#ifdef __cplusplus
}
#endif

#endif
