// Every record, node and table of the public headers in the DLL's debug
// information (brindle.pdb), under its published name, for a debugger's
// watch window and for brindle.natvis: the library's own code names only
// some of them so. Compiled with -fno-eliminate-unused-debug-types, this
// file needs no code of its own.
#include "brindle.h"
