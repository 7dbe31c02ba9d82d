/* The ten item records and their date and time sub-records.
 *
 * Every record starts with its identifier and code and ends with the link to
 * the next record of a chain. Where its parts come from depends on the
 * platform:
 *   Linux: records and sub-records reached through a pointer come from the
 *     single-object allocation (C++ new), texts from the array allocation
 *     (new[]); release each part with the matching form, delete or delete[].
 *   Windows: every part is one block of exactly its size from the C runtime
 *     of the module (program or DLL) that made the call, so that module
 *     releases it with its own delete and delete[], or free from C. A module
 *     without a C runtime of its own (a static one, or none) gets blocks of
 *     the process heap, for HeapFree(GetProcessHeap(), 0, part).
 * Release the parts in this order: the Id text, then the owned text or
 * sub-record of the third field (for NameDate its Month text first), then
 * the record. brindle/release.hpp does it. */
#ifndef BRINDLE_ITEMS_H
#define BRINDLE_ITEMS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ClockTime {
    int32_t Hour; /* 0 to 23 */
    int32_t Min;  /* 0 to 59 */
    int32_t Sec;  /* 0 to 59 */
} ClockTime;

typedef struct NumDate {
    int32_t Day;   /* 1 to the length of the month */
    int32_t Month; /* 1 to 12 */
    int32_t Year;
} NumDate;

typedef struct AbbrDate {
    int32_t Day;
    char Month[4]; /* "Jan" ... "Dec" with its terminating NUL */
    int32_t Year;
} AbbrDate;

typedef struct NameDate {
    int32_t Day;
    char* Month; /* "January" ... "December"; owned, array allocation */
    int32_t Year;
} NameDate;

/* Time of day as text, "hh:mm:ss" (8 characters); owned, array allocation. */
typedef struct Item1 {
    char* Id;
    uint32_t Code;
    char* Clock;
    struct Item1* Next;
} Item1;

/* Time of day in an owned ClockTime. */
typedef struct Item2 {
    char* Id;
    uint32_t Code;
    ClockTime* Clock;
    struct Item2* Next;
} Item2;

/* Time of day held in place. */
typedef struct Item3 {
    char* Id;
    uint32_t Code;
    ClockTime Clock;
    struct Item3* Next;
} Item3;

/* Date as text, "dd-mm-yyyy"; owned, array allocation. */
typedef struct Item4 {
    char* Id;
    uint32_t Code;
    char* Calendar;
    struct Item4* Next;
} Item4;

/* Date in an owned NumDate. */
typedef struct Item5 {
    char* Id;
    uint32_t Code;
    NumDate* Calendar;
    struct Item5* Next;
} Item5;

/* Date held in place. */
typedef struct Item6 {
    char* Id;
    uint32_t Code;
    NumDate Calendar;
    struct Item6* Next;
} Item6;

/* Date with the month abbreviated, in an owned AbbrDate. */
typedef struct Item7 {
    char* Id;
    uint32_t Code;
    AbbrDate* Calendar;
    struct Item7* Next;
} Item7;

/* Date with the month abbreviated, held in place. */
typedef struct Item8 {
    char* Id;
    uint32_t Code;
    AbbrDate Calendar;
    struct Item8* Next;
} Item8;

/* Date with the month named, in an owned NameDate that owns its text. */
typedef struct Item9 {
    char* Id;
    uint32_t Code;
    NameDate* Calendar;
    struct Item9* Next;
} Item9;

/* Date with the month named, held in place; the Month text is owned. */
typedef struct Item10 {
    char* Id;
    uint32_t Code;
    NameDate Calendar;
    struct Item10* Next;
} Item10;

#ifdef __cplusplus
}
#endif

#endif
