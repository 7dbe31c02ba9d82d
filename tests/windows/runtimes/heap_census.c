/*
 * Counts the busy blocks on the process's heaps and turns two such counts into one report line and
 * an exit status. TakeHeapCensus lists the heaps, validates each and walks it under its lock;
 * ReportCensus then compares two censuses. Text goes straight to the standard output handle, and
 * numbers are formatted in a stack buffer, so reporting allocates nothing itself.
 */
#include "heap_census.h"

#include "kernel32.h"

enum { MaxHeaps = 64 };

static unsigned long BusyBlocks(Handle heap, int* complete) {
    unsigned long busy = 0;
    HeapEntry entry;
    /* A null data pointer tells HeapWalk to start at the heap's first entry. */
    entry.data = 0;
    /* The lock keeps other threads from changing the heap between steps of the walk. */
    if (!HeapLock(heap)) {
        *complete = 0;
        return 0;
    }
    while (HeapWalk(heap, &entry)) {
        if (entry.flags & HeapEntryBusy) ++busy;
    }
    HeapUnlock(heap);
    return busy;
}

HeapCensus TakeHeapCensus(void) {
    Handle heaps[MaxHeaps];
    HeapCensus census;
    unsigned long h;
    census.heaps = GetProcessHeaps(MaxHeaps, heaps);
    census.busyBlocks = 0;
    census.allValid = 1;
    /* GetProcessHeaps returns the total even when it exceeds the array: with 65 heaps the array
       cannot be relied on, so nothing is walked. */
    census.complete = census.heaps > 0 && census.heaps <= MaxHeaps;
    if (!census.complete) return census;
    for (h = 0; h < census.heaps; ++h) {
        if (!HeapValidate(heaps[h], 0, 0)) census.allValid = 0;
        census.busyBlocks += BusyBlocks(heaps[h], &census.complete);
    }
    return census;
}

static unsigned long Length(const char* text) {
    unsigned long length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

static void Write(const char* text) {
    Dword written = 0;
    WriteFile(GetStdHandle((Dword)StdOutputHandle), text, Length(text), &written, 0);
}

void WriteLine(const char* text) {
    Write(text);
    Write("\n");
}

/* Digits are filled in from the end: 305 stores 5, 0, 3 and prints from the 3. The do loop makes 0
   print as one digit. */
static void WriteNumber(unsigned long value) {
    char digits[12];
    int at = (int)sizeof digits - 1;
    digits[at] = '\0';
    do {
        digits[--at] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0 && at > 0);
    Write(digits + at);
}

static void WriteCount(const char* label, unsigned long value) {
    Write(label);
    WriteNumber(value);
}

int ReportCensus(const char* client, HeapCensus before, HeapCensus after, unsigned long refused,
                 unsigned long nullResults) {
    const int complete = before.complete && after.complete;
    const int valid = before.allValid && after.allValid;
    /* The counts are unsigned, so going from 500 to 498 must give 0 here instead of wrapping to a
       huge number. */
    const unsigned long left = after.busyBlocks > before.busyBlocks ? after.busyBlocks - before.busyBlocks : 0;
    Write(client);
    WriteCount(": heaps ", after.heaps);
    WriteCount(", busy blocks before ", before.busyBlocks);
    WriteCount(", after ", after.busyBlocks);
    WriteCount(", left behind ", left);
    WriteCount(", releases refused ", refused);
    WriteCount(", null results ", nullResults);
    Write(valid ? ", every heap valid" : ", A HEAP IS DAMAGED");
    WriteLine(complete ? "" : ", THE HEAPS COULD NOT ALL BE WALKED");
    return complete && valid && left == 0 && refused == 0 && nullResults == 0 ? 0 : 1;
}
