// Every entry point for every item type and structure kind, everything got
// released with brindle/release.hpp: this module's own delete and delete[].
#pragma once

#include <initializer_list>

#include "brindle.h"
#include "brindle/release.hpp"
#include "every_call.h"

namespace brindle::runtime_test {

// Returns how many calls returned null.
inline unsigned long EveryTypeAndKind() {
    using StructCall = void*(BRINDLE_CALL*)(int, int);
    constexpr StructCall getStructs[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};
    unsigned long nullResults = 0;
    const auto built = [&nullResults](void* result) {
        if (result == nullptr) ++nullResults;
        return result;
    };
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        ReleaseItem(type, built(GetItem(type, nullptr)));
        ReleaseItem(type, built(GetItem(type, GivenId)));
        for (int kind = 1; kind <= 5; ++kind) {
            for (int count : {int{SmallStructure}, int{LargeStructure}}) {
                ReleaseStruct(kind, type, built(getStructs[kind - 1](type, count)));
            }
        }
    }
    return nullResults;
}

} // namespace brindle::runtime_test
