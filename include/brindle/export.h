/* How the entry points are declared: C names, the platform's default C
 * calling convention, exported from the library and imported by clients. */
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
