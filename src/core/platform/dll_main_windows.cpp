// The DLL entry routine. The process-wide objects are constructed before it
// runs at attach and destroyed after it at detach; it has nothing to do.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
