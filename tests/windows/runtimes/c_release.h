/* What the C client is built with: its name and its way of releasing a
 * block, nonzero when the release was accepted. */
#ifndef BRINDLE_TEST_C_RELEASE_H
#define BRINDLE_TEST_C_RELEASE_H

extern const char ClientName[];

int ReleaseBlock(void* block);

#endif
