// Reading a loaded module's headers, sections and import directory. Every
// read is checked against the module's image, so a damaged or unusual image
// gives "nothing found" rather than a fault.
#pragma once

#include <windows.h>

namespace brindle::lib {

// What tells a loaded image from another one loaded later at the same base.
struct ImageFingerprint {
    DWORD timeDateStamp = 0;
    DWORD sizeOfImage = 0;
    DWORD checkSum = 0;
    DWORD entryPoint = 0;
    DWORD importDirectory = 0;
    DWORD importDirectorySize = 0;

    bool operator==(const ImageFingerprint& other) const {
        return timeDateStamp == other.timeDateStamp && sizeOfImage == other.sizeOfImage && checkSum == other.checkSum &&
               entryPoint == other.entryPoint && importDirectory == other.importDirectory &&
               importDirectorySize == other.importDirectorySize;
    }
};

// False unless module is the base of a PE image of this process's form:
// PE32 in a 32-bit process, PE32+ in a 64-bit one.
bool ReadFingerprint(HMODULE module, ImageFingerprint& fingerprint) noexcept;

// A function the module imports by name: the slot of its import address
// table the loader filled with the function's address, and the name of the
// DLL it is imported from.
struct ImportedFunction {
    const void* const* slot = nullptr;
    const char* dll = nullptr;
};

// The first import of a function named name, from whichever DLL; a null slot
// when the module imports no such function by name.
ImportedFunction FindImport(HMODULE module, const char* name) noexcept;

// The DLLs the module imports from, numbered from 0 in the order of its
// import directory, and the first function it imports from the index-th,
// by name or by ordinal (a null slot when that entry is damaged or empty).
DWORD ImportedDllCount(HMODULE module) noexcept;
ImportedFunction FirstImportFrom(HMODULE module, DWORD index) noexcept;

// The start of the module's section that holds address; null when none does.
const void* SectionStart(HMODULE module, const void* address) noexcept;

} // namespace brindle::lib
