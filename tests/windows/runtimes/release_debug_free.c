/* Releasing with free of the debug UCRT, ucrtbased.dll, imported as a
 * Visual Studio /MDd C program imports it. */
#include "c_release.h"

const char ClientName[] = "MSVC ABI /MDd, ucrtbased free";

__declspec(dllimport) void __cdecl free(void* block);

int ReleaseBlock(void* block) {
    free(block);
    return 1;
}
