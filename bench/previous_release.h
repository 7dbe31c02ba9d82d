// The library as released before, loaded from the shared library that
// --previous=PATH names, so that its calls are clocked beside the current
// library's in the same loop: a ratio to it hangs on no resource the two
// would not share alike.
#pragma once

#include <string>

namespace brindle::bench {

class PreviousRelease {
public:
    // Loads the shared library at path; throws with the loader's reason.
    static void Load(const std::string& path);
    static bool Loaded();

    static void* GetItem(int itemType, const char* id);
    // GetStruct1 ... GetStruct5 by kind.
    static void* GetStruct(int kind, int itemType, int items);
};

} // namespace brindle::bench
