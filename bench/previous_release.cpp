/*
 * Opens a shared library at run time and keeps the addresses of its GetItem and five GetStruct
 * functions in file-wide pointers, through which later calls are forwarded. Load has to have
 * succeeded before GetItem or GetStruct is called.
 */
#include "previous_release.h"

#include <dlfcn.h>

#include <stdexcept>

namespace brindle::bench {
namespace {

using GetItemCall = void* (*)(int, const char*);
using GetStructCall = void* (*)(int, int);

// Stays null until Load finds the symbol, which is how Loaded answers.
GetItemCall getItem = nullptr;
bool otherBuild = false;
GetStructCall getStruct[5] = {};

void* Symbol(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) throw std::runtime_error(std::string("the previous release has no ") + name);
    return symbol;
}

} // namespace

void PreviousRelease::Load(const std::string& path, bool other) {
    otherBuild = other;
    // Local: its six functions must not stand in for the current library's.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) throw std::runtime_error("cannot load " + path + ": " + std::string(dlerror()));
    // The handle is not closed, so these addresses stay valid until the process ends.
    getItem = reinterpret_cast<GetItemCall>(Symbol(library, "GetItem"));
    const char* const names[5] = {"GetStruct1", "GetStruct2", "GetStruct3", "GetStruct4", "GetStruct5"};
    for (int k = 0; k < 5; ++k) getStruct[k] = reinterpret_cast<GetStructCall>(Symbol(library, names[k]));
}

bool PreviousRelease::Loaded() { return getItem != nullptr; }

bool PreviousRelease::OtherBuild() { return otherBuild; }

void* PreviousRelease::GetItem(int itemType, const char* id) { return getItem(itemType, id); }

// kind runs from 1 to 5, so kind 3 calls entry 2, GetStruct3.
void* PreviousRelease::GetStruct(int kind, int itemType, int items) { return getStruct[kind - 1](itemType, items); }

} // namespace brindle::bench
