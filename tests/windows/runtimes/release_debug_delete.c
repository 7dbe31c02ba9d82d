/* Releasing as the delete of a Visual Studio /MDd C++ program does: with
 * _free_dbg of the debug UCRT, ucrtbased.dll, for a block of unknown type;
 * the program imports no free. */
#include "c_release.h"

const char ClientName[] = "MSVC ABI /MDd, ucrtbased _free_dbg as delete does";

enum { UnknownBlock = -1 }; /* _UNKNOWN_BLOCK */

__declspec(dllimport) void __cdecl _free_dbg(void* block, int type);

int ReleaseBlock(void* block) {
    _free_dbg(block, UnknownBlock);
    return 1;
}
