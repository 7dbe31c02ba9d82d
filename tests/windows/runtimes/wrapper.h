// What the wrapper DLLs (wrapper.cpp) export, for the programs that call them.
#pragma once

// Exported by the wrapper DLLs, which define BRINDLE_TEST_WRAPPER_BUILD;
// plain declarations for the programs.
#if defined(BRINDLE_TEST_WRAPPER_BUILD)
#define BRINDLE_TEST_WRAPPER_API __declspec(dllexport)
#else
#define BRINDLE_TEST_WRAPPER_API
#endif

extern "C" {
// Forwarding wrappers: the call is in tail position, which the optimiser
// compiles to a jump, so the library sees the wrapper's caller.
BRINDLE_TEST_WRAPPER_API void* __cdecl ForwardGetItem(int itemType, const char* id);
BRINDLE_TEST_WRAPPER_API void* __cdecl ForwardGetStruct4(int itemType, int nItems);

// Wrappers that look at the result after the call: the library sees the
// wrapper.
BRINDLE_TEST_WRAPPER_API void* __cdecl CheckedGetItem(int itemType, const char* id);
BRINDLE_TEST_WRAPPER_API void* __cdecl CheckedGetStruct4(int itemType, int nItems);

// Releases an item (structKind 0) or a structure with the wrapper's runtime.
BRINDLE_TEST_WRAPPER_API void __cdecl ReleaseWrapped(int structKind, int itemType, void* got);

// The heap of the wrapper's runtime.
BRINDLE_TEST_WRAPPER_API void* __cdecl WrapperHeap();
}
