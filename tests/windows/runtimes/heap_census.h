/* Counting what is allocated on every heap of the process, for clients that
 * must show they released everything they got, and a report of the count
 * written without any C runtime. */
#ifndef BRINDLE_TEST_HEAP_CENSUS_H
#define BRINDLE_TEST_HEAP_CENSUS_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HeapCensus {
    unsigned long heaps;
    unsigned long busyBlocks; /* over every heap */
    int allValid;             /* HeapValidate held for every heap */
    int complete;             /* every heap could be listed and walked */
} HeapCensus;

HeapCensus TakeHeapCensus(void);

/* Writes one line to standard output. */
void WriteLine(const char* text);

/* Compares a census after the client released everything with one before,
 * writes what it found under the client's name and gives the exit status:
 * 0 when every heap is valid and no block is left behind. refused counts
 * releases the client saw fail; nullResults calls that returned null. */
int ReportCensus(const char* client, HeapCensus before, HeapCensus after, unsigned long refused,
                 unsigned long nullResults);

#ifdef __cplusplus
}
#endif

#endif
