/* Releasing with the UCRT's free, imported as a Visual Studio /MD program
 * imports it. */
#include "c_release.h"

const char ClientName[] = "MSVC ABI, UCRT free";

__declspec(dllimport) void __cdecl free(void* block);

int ReleaseBlock(void* block) {
    free(block);
    return 1;
}
