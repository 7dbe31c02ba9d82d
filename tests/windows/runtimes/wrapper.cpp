// A DLL between a program and brindle.dll, on a C runtime of its own.
#define BRINDLE_TEST_WRAPPER_BUILD
#include "wrapper.h"

#include <malloc.h>

#include "every_call.hpp"

namespace {
unsigned long WrappedNulls;
}

extern "C" {

// Calls everything and releases what it got with its own runtime.
__declspec(dllexport) unsigned long __cdecl ExerciseLibrary() { return brindle::runtime_test::EveryTypeAndKind(); }

void* __cdecl ForwardGetItem(int itemType, const char* id) { return GetItem(itemType, id); }
void* __cdecl ForwardGetStruct4(int itemType, int nItems) { return GetStruct4(itemType, nItems); }

void* __cdecl CheckedGetItem(int itemType, const char* id) {
    void* item = GetItem(itemType, id);
    if (item == nullptr) ++WrappedNulls;
    return item;
}
void* __cdecl CheckedGetStruct4(int itemType, int nItems) {
    void* root = GetStruct4(itemType, nItems);
    if (root == nullptr) ++WrappedNulls;
    return root;
}

void __cdecl ReleaseWrapped(int structKind, int itemType, void* got) {
    if (structKind == 0) {
        brindle::ReleaseItem(itemType, got);
    } else {
        brindle::ReleaseStruct(structKind, itemType, got);
    }
}

void* __cdecl WrapperHeap() { return reinterpret_cast<void*>(_get_heap_handle()); }

} // extern "C"
