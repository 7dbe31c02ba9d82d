/* How the entry points are declared: C names, the platform's default C
 * calling convention, exported from the library and imported by clients.
 * On 32-bit x86 Windows that is cdecl (the caller removes the arguments);
 * x64 has one calling convention, which __cdecl names there too. */
#ifndef BRINDLE_EXPORT_H
#define BRINDLE_EXPORT_H

#if defined(_WIN32)
#define BRINDLE_CALL __cdecl
#if defined(BRINDLE_BUILDING_LIBRARY)
#define BRINDLE_API __declspec(dllexport)
#else
#define BRINDLE_API __declspec(dllimport)
#endif
#else
#define BRINDLE_CALL
#if defined(BRINDLE_BUILDING_LIBRARY)
#define BRINDLE_API __attribute__((visibility("default")))
#else
#define BRINDLE_API
#endif
#endif

#endif
