/* Two wrapper DLLs on different C runtimes, loaded one after the other at
 * the same address while brindle.dll stays loaded: the library must not
 * take the second for the first and hand it blocks of the other runtime.
 * Both runtimes stay loaded too, so that no heap vanishes with its blocks. */
#include <stddef.h>

#include "heap_census.h"
#include "kernel32.h"

typedef unsigned long(__cdecl* Exercise)(void);

static const char* const Wrappers[] = {"brindle_wrapper_msvcrt.dll", "brindle_wrapper_ucrt.dll"};
enum { WrapperCount = 2 };

static unsigned long NullResults;
static unsigned long Failures;

/* Loads, exercises and unloads one wrapper; gives the address it was at. */
static Handle RunWrapper(const char* name) {
    Handle module = LoadLibraryA(name);
    Exercise exercise;
    if (module == NULL) {
        ++Failures;
        WriteLine("cannot load a wrapper");
        return NULL;
    }
    /* The usual cast from the generic procedure type to the export's own. */
    exercise = (Exercise)(void (*)(void))GetProcAddress(module, "ExerciseLibrary");
    if (exercise != NULL) {
        NullResults += exercise();
    } else {
        ++Failures;
    }
    FreeLibrary(module);
    return module;
}

static void EveryWrapper(void) {
    Handle first = RunWrapper(Wrappers[0]);
    int w;
    for (w = 1; w < WrapperCount; ++w) {
        if (RunWrapper(Wrappers[w]) != first) {
            ++Failures;
            WriteLine("the wrappers were not loaded at the same address");
        }
    }
}

static int Run(void) {
    HeapCensus before;
    int round;
    if (LoadLibraryA("brindle.dll") == NULL || LoadLibraryA("ucrtbase.dll") == NULL ||
        LoadLibraryA("msvcrt.dll") == NULL) {
        WriteLine("cannot load brindle.dll and the C runtimes");
        return 1;
    }
    EveryWrapper();
    before = TakeHeapCensus();
    for (round = 0; round < 3; ++round) EveryWrapper();
    return ReportCensus("wrapper DLLs reloaded at one address", before, TakeHeapCensus(), Failures, NullResults);
}

void ClientStart(void) { ExitProcess((unsigned int)Run()); }
