/* The failure line of a Visual Studio /MDd program, whose C runtime is
 * ucrtbased.dll: written through that runtime's stdout, so that it lands
 * between what the program put in the stream's buffer before and after
 * the call, wherever the program sent the stream (here, by freopen, into
 * a file). Written to the standard output handle instead, it would come
 * before the program's own lines, still in the buffer. */
#include <stddef.h>

#include "brindle.h"
#include "heap_census.h"
#include "kernel32.h"

/* What the program takes from ucrtbased.dll, declared as the UCRT's
 * headers declare it (there is no SDK here). */
typedef struct RuntimeFile RuntimeFile;
__declspec(dllimport) RuntimeFile* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) RuntimeFile* __cdecl freopen(const char* path, const char* mode, RuntimeFile* stream);
__declspec(dllimport) RuntimeFile* __cdecl fopen(const char* path, const char* mode);
__declspec(dllimport) int __cdecl fputs(const char* text, RuntimeFile* stream);
__declspec(dllimport) int __cdecl fflush(RuntimeFile* stream);
__declspec(dllimport) size_t __cdecl fread(void* data, size_t size, size_t count, RuntimeFile* stream);
__declspec(dllimport) int __cdecl fclose(RuntimeFile* stream);
__declspec(dllimport) int __cdecl remove(const char* path);
__declspec(dllimport) int __cdecl _dup(int descriptor);
__declspec(dllimport) int __cdecl _dup2(int from, int to);
__declspec(dllimport) int __cdecl _close(int descriptor);
__declspec(dllimport) void __cdecl free(void* block);

enum { StdoutIndex = 1, StdoutDescriptor = 1 };

static const char Path[] = "brindle-failure-line-ucrtbased.txt";
static const char Expected[] = "before\r\nIllegal item type\r\nafter\r\n";

static int Same(const char* a, size_t aLength, const char* b, size_t bLength) {
    size_t i;
    if (aLength != bLength) return 0;
    for (i = 0; i < aLength; ++i) {
        if (a[i] != b[i]) return 0;
    }
    return 1;
}

static int Run(void) {
    /* Kept to report on: freopen closes the descriptor's handle. */
    const int saved = _dup(StdoutDescriptor);
    RuntimeFile* out = __acrt_iob_func(StdoutIndex);
    RuntimeFile* written;
    char captured[256];
    size_t got = 0;
    int failed = 0;
    Item1* item;

    if (freopen(Path, "w", out) == NULL) {
        WriteLine("cannot reopen stdout");
        return 1;
    }
    fputs("before\n", out);
    failed |= GetItem(0, NULL) != NULL;
    /* A call that succeeds prints nothing; its parts go back to the runtime. */
    item = GetItem(1, NULL);
    failed |= item == NULL;
    if (item != NULL) {
        free(item->Id);
        free(item->Clock);
        free(item);
    }
    fputs("after\n", out);
    fclose(out);
    _dup2(saved, StdoutDescriptor);
    _close(saved);

    written = fopen(Path, "rb");
    if (written != NULL) {
        got = fread(captured, 1, sizeof captured - 1, written);
        fclose(written);
    }
    remove(Path);
    captured[got] = '\0';

    if (failed) WriteLine("a failing call returned a result, or one that must succeed failed");
    if (!Same(captured, got, Expected, sizeof Expected - 1)) {
        failed = 1;
        WriteLine("ucrtbased.dll's stdout did not get exactly the failure line between the program's own:");
        WriteLine(captured);
    }
    WriteLine(failed ? "MSVC ABI /MDd, failure line: FAILED" : "MSVC ABI /MDd, failure line: as expected");
    return failed;
}

void ClientStart(void) { ExitProcess((unsigned int)Run()); }
