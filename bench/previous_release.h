// The library as released before, loaded from the shared library that
// --previous=PATH names, so that its calls are clocked beside the current
// library's in the same loop: a ratio to it hangs on no resource the two
// would not share alike. --beside=PATH loads another build of the current
// code in its place (a build by another compiler, say).
#pragma once

#include <string>

namespace brindle::bench {

class PreviousRelease {
public:
    // Loads the shared library at path; throws with the loader's reason.
    // otherBuild: it is the current code built another way (--beside=PATH),
    // not the previous release, and the report judges it so.
    static void Load(const std::string& path, bool otherBuild = false);
    static bool Loaded();
    static bool OtherBuild();

    static void* GetItem(int itemType, const char* id);
    // GetStruct1 ... GetStruct5 by kind.
    static void* GetStruct(int kind, int itemType, int items);
};

} // namespace brindle::bench
