// What the wrapper DLLs (wrapper.cpp) export, for the programs that call them.
#pragma once

extern "C" {
// Forwarding wrappers: the call is in tail position, which the optimiser
// compiles to a jump, so the library sees the wrapper's caller.
void* __cdecl ForwardGetItem(int itemType, const char* id);
void* __cdecl ForwardGetStruct4(int itemType, int nItems);

// Wrappers that look at the result after the call: the library sees the
// wrapper.
void* __cdecl CheckedGetItem(int itemType, const char* id);
void* __cdecl CheckedGetStruct4(int itemType, int nItems);

// Releases an item (structKind 0) or a structure with the wrapper's runtime.
void __cdecl ReleaseWrapped(int structKind, int itemType, void* got);

// The heap of the wrapper's runtime.
void* __cdecl WrapperHeap();
}
