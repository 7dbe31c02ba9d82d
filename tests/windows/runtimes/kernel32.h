/* The few kernel32 functions and records the runtime clients use, declared
 * here from their documented signatures: the MSVC-ABI client is built
 * without any Windows SDK, and every client uses the same declarations. */
#ifndef BRINDLE_TEST_KERNEL32_H
#define BRINDLE_TEST_KERNEL32_H

#ifdef __cplusplus
extern "C" {
#endif

/* unsigned long is 32 bits wide on Windows, in 64-bit programs too, which matches the system's
   DWORD. */
typedef unsigned long Dword;
typedef void* Handle;

/* PROCESS_HEAP_ENTRY */
typedef struct HeapEntry {
    /* Set to null before the first HeapWalk and then left alone, as the walk continues from the
       entry it last filled in. */
    void* data;
    Dword dataSize;
    unsigned char overhead;
    unsigned char regionIndex;
    unsigned short flags;
    /* HeapWalk fills in the whole record, so the union must stay at full size even though the
       clients read only flags. */
    union {
        struct {
            Handle memory;
            Dword reserved[3];
        } block;
        struct {
            Dword committedSize;
            Dword uncommittedSize;
            void* firstBlock;
            void* lastBlock;
        } region;
    } u;
} HeapEntry;

enum { HeapEntryBusy = 0x0004 };         /* PROCESS_HEAP_ENTRY_BUSY */
/* Negative, so callers cast it to Dword: -11 becomes 0xFFFFFFF5, the value GetStdHandle expects. */
enum { StdOutputHandle = -11 };          /* STD_OUTPUT_HANDLE */
enum { CreateAlways = 2 };               /* CREATE_ALWAYS */
enum { FileAttributeTemporary = 0x100 }; /* FILE_ATTRIBUTE_TEMPORARY */
enum { FileBegin = 0 };                  /* FILE_BEGIN */

/* The result may be larger than count, which means the array was too small. __stdcall matters in
   32-bit programs, where the called function removes the arguments from the stack. */
__declspec(dllimport) Dword __stdcall GetProcessHeaps(Dword count, Handle* heaps);
__declspec(dllimport) Handle __stdcall GetProcessHeap(void);
__declspec(dllimport) int __stdcall HeapLock(Handle heap);
__declspec(dllimport) int __stdcall HeapUnlock(Handle heap);
__declspec(dllimport) int __stdcall HeapWalk(Handle heap, HeapEntry* entry);
/* A null block checks the entire heap instead of one allocation. */
__declspec(dllimport) int __stdcall HeapValidate(Handle heap, Dword flags, const void* block);
__declspec(dllimport) int __stdcall HeapFree(Handle heap, Dword flags, void* block);
__declspec(dllimport) Handle __stdcall GetStdHandle(Dword which);
__declspec(dllimport) int __stdcall WriteFile(Handle file, const void* data, Dword size, Dword* written,
                                              void* overlapped);
__declspec(dllimport) int __stdcall SetStdHandle(Dword which, Handle handle);
/* Failure is reported as (Handle)-1, not null. */
__declspec(dllimport) Handle __stdcall CreateFileA(const char* name, Dword access, Dword share, void* security,
                                                   Dword disposition, Dword attributes, Handle templateFile);
__declspec(dllimport) int __stdcall ReadFile(Handle file, void* data, Dword size, Dword* read, void* overlapped);
__declspec(dllimport) Dword __stdcall SetFilePointer(Handle file, long distance, long* distanceHigh, Dword method);
__declspec(dllimport) int __stdcall CloseHandle(Handle handle);
__declspec(dllimport) int __stdcall DeleteFileA(const char* name);
/* Gives the length without the terminator, so a file name can be appended at that index; a result
   above size means the path did not fit. */
__declspec(dllimport) Dword __stdcall GetTempPathA(Dword size, char* path);
/* Does not return, which an entry point started without a C runtime relies on. */
__declspec(dllimport) void __stdcall ExitProcess(unsigned int status);
__declspec(dllimport) Handle __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(Handle module);
/* Only a generic type: cast the result to the function's real signature and calling convention
   before calling it. */
typedef int(__stdcall* FarProc)(void);
__declspec(dllimport) FarProc __stdcall GetProcAddress(Handle module, const char* name);

#ifdef __cplusplus
}
#endif

#endif
