// Every entry point for every item type and structure kind, everything got
// released with brindle/release.hpp: this module's own delete and delete[].
#pragma once

#include <initializer_list>

#include "brindle.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "every_call.h"

namespace brindle::runtime_test {

// Returns how many calls returned null.
inline unsigned long EveryTypeAndKind() {
    unsigned long nullResults = 0;
    const auto built = [&nullResults](void* result) {
        if (result == nullptr) ++nullResults;
        return result;
    };
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        ReleaseItem(type, built(GetItem(type, nullptr)));
        ReleaseItem(type, built(GetItem(type, GivenId)));
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            for (int count : {int{SmallStructure}, int{LargeStructure}}) {
                ReleaseStruct(kind, type, built(GetStruct(kind, type, count)));
            }
        }
    }
    return nullResults;
}

} // namespace brindle::runtime_test
