/* A program that prints through a C runtime DLL's stdio but imports no free
 * (it never releases anything itself): the library must still take that
 * runtime for the program's own, so the failure line goes through the
 * runtime's stdout, in order with what the program has buffered there and
 * with the program's line ends (LF: stdout is in binary mode), and what it
 * hands out comes from that runtime's heap. The program's own entry point
 * keeps the startup code, which would import free, out of it. */
#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "brindle.h"
#include "heap_census.h"
#include "kernel32.h"

static const Dword ReadOnly = 0x80000000UL; /* GENERIC_READ */
static const Dword OpenExisting = 3;        /* OPEN_EXISTING */
static const Handle InvalidHandle = (Handle)-1;

static const char Expected[] = "before\nIllegal item type\nbetween\nafter\n";

typedef void(__cdecl* Release)(void* block);

/* The calls, with descriptor 1 on the file at path; gives the checks that
 * failed, the captured text aside. */
static int PrintAroundCalls(const char* path) {
    int failed = 0;
    int saved;
    int sink;
    Item1* item;
    /* Released with the runtime's free, looked up here rather than imported. */
    Release release = (Release)(void (*)(void))GetProcAddress(LoadLibraryA(BRINDLE_TEST_RUNTIME_DLL), "free");
    fflush(stdout);
    saved = _dup(1);
    sink = _open(path, _O_CREAT | _O_TRUNC | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (saved < 0 || sink < 0 || _dup2(sink, 1) != 0 || release == NULL) {
        WriteLine("cannot put a file on descriptor 1");
        return 1;
    }
    _close(sink);
    _setmode(1, _O_BINARY);

    fputs("before\n", stdout);
    if (GetItem(0, NULL) != NULL) failed |= 2;
    fputs("between\n", stdout);
    item = (Item1*)GetItem(1, NULL);
    if (item == NULL || _msize(item) != sizeof *item || _msize(item->Id) != strlen(item->Id) + 1) failed |= 4;
    if (item != NULL) {
        release(item->Clock);
        release(item->Id);
        release(item);
    }
    fputs("after\n", stdout);
    fflush(stdout);

    _dup2(saved, 1);
    _close(saved);
    if (failed & 2) WriteLine("GetItem(0, null) returned a result");
    if (failed & 4) WriteLine("the item is not made of blocks of this program's runtime");
    return failed != 0;
}

static int Run(void) {
    char path[300];
    char captured[512];
    Dword got = 0;
    int failed;
    Handle file;
    const Dword folder = GetTempPathA(260, path);
    if (folder == 0 || folder > 260) return 1;
    {
        /* One file per runtime: both programs may run at once. */
        static const char name[] = "brindle-failure-line-stdio-only-" BRINDLE_TEST_CLIENT_NAME ".txt";
        unsigned long i;
        for (i = 0; i < sizeof name; ++i) path[folder + i] = name[i];
    }
    failed = PrintAroundCalls(path);

    file = CreateFileA(path, ReadOnly, 0, NULL, OpenExisting, 0, NULL);
    if (file == InvalidHandle) return 1;
    ReadFile(file, captured, sizeof captured - 1, &got, NULL);
    CloseHandle(file);
    DeleteFileA(path);
    if (got != sizeof Expected - 1 || memcmp(captured, Expected, got) != 0) {
        failed = 1;
        WriteLine("the runtime's stdout did not get exactly the failure line between the program's own:");
        captured[got] = '\0';
        WriteLine(captured);
    }
    WriteLine(failed ? BRINDLE_TEST_CLIENT_NAME ", stdio but no free: FAILED"
                     : BRINDLE_TEST_CLIENT_NAME ", stdio but no free: as expected");
    return failed;
}

void ClientStart(void) { ExitProcess((unsigned int)Run()); }
