/* Releasing on the process heap, as the static C runtime does. */
#include "c_release.h"
#include "kernel32.h"

const char ClientName[] = "no C runtime, HeapFree";

int ReleaseBlock(void* block) { return HeapFree(GetProcessHeap(), 0, block); }
