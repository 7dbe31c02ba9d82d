/* What every runtime client does: calls every entry point for every item
 * type and structure kind, many times over, and releases all it got. */
#ifndef BRINDLE_TEST_EVERY_CALL_H
#define BRINDLE_TEST_EVERY_CALL_H

/* Rounds after the first: the first starts the library, whose long-lived
 * state stays, so the heaps are counted after it. */
enum { MeasuredRounds = 10 };

/* The identifier given to GetItem beside a drawn one. */
static const char GivenId[] = "Client Given";

/* The structure sizes each kind and type is built at. */
enum { SmallStructure = 1, LargeStructure = 100 };

#endif
