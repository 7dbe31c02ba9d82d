/* The failure line of a program without any C runtime: written to the
 * process's standard output handle, between what the program wrote there
 * before and after the call, exactly once. The handle is pointed at a file
 * for the calls, as a parent process would redirect it. */
#include <stddef.h>

#include "brindle.h"
#include "heap_census.h"
#include "kernel32.h"

static const Dword ReadAndWrite = 0xc0000000UL; /* GENERIC_READ | GENERIC_WRITE */
static const Handle InvalidHandle = (Handle)-1; /* INVALID_HANDLE_VALUE */

static const char Expected[] =
    "before\r\nIllegal item type\r\nbetween\r\nIllegal nuber of items, must be in range 1...100\r\nafter\r\n";

static unsigned long Length(const char* text) {
    unsigned long length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

static void Put(Handle file, const char* text) {
    Dword written = 0;
    WriteFile(file, text, Length(text), &written, NULL);
}

static int Same(const char* a, unsigned long aLength, const char* b, unsigned long bLength) {
    unsigned long i;
    if (aLength != bLength) return 0;
    for (i = 0; i < aLength; ++i) {
        if (a[i] != b[i]) return 0;
    }
    return 1;
}

static int Run(void) {
    char path[300];
    char captured[512];
    Dword got = 0;
    int failed = 0;
    const Handle original = GetStdHandle((Dword)StdOutputHandle);
    const Dword folder = GetTempPathA(260, path);
    Handle file;
    if (folder == 0 || folder > 260) return 1;
    {
        static const char name[] = "brindle-failure-line-no-runtime.txt";
        unsigned long i;
        for (i = 0; i < sizeof name; ++i) path[folder + i] = name[i];
    }
    file = CreateFileA(path, ReadAndWrite, 0, NULL, CreateAlways, FileAttributeTemporary, NULL);
    if (file == InvalidHandle || !SetStdHandle((Dword)StdOutputHandle, file)) return 1;

    Put(file, "before\r\n");
    failed |= GetItem(0, NULL) != NULL;
    Put(file, "between\r\n");
    failed |= GetStruct2(3, 101) != NULL;
    Put(file, "after\r\n");

    SetStdHandle((Dword)StdOutputHandle, original);
    SetFilePointer(file, 0, NULL, FileBegin);
    ReadFile(file, captured, sizeof captured, &got, NULL);
    CloseHandle(file);
    DeleteFileA(path);

    if (failed) WriteLine("a failing call returned a result");
    if (!Same(captured, got, Expected, sizeof Expected - 1)) {
        failed = 1;
        WriteLine("the standard output handle did not get exactly the failure lines between the program's own:");
        captured[got < sizeof captured ? got : sizeof captured - 1] = '\0';
        WriteLine(captured);
    }
    WriteLine(failed ? "no C runtime, failure line: FAILED" : "no C runtime, failure line: as expected");
    return failed;
}

void ClientStart(void) { ExitProcess((unsigned int)Run()); }
