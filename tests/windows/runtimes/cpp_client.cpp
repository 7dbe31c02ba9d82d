// A C++ client of brindle.dll built with MinGW-w64 on one C runtime or the
// other: it releases everything with brindle/release.hpp, that is with its
// own delete and delete[].
#include <initializer_list>

#include "brindle.h"
#include "brindle/release.hpp"
#include "every_call.h"
#include "heap_census.h"

namespace {

// Named by the build: which C runtime this program was linked against.
const char* const ClientName = BRINDLE_TEST_CLIENT_NAME;

unsigned long NullResults = 0;

void* Built(void* result) {
    if (result == nullptr) ++NullResults;
    return result;
}

using StructCall = void*(BRINDLE_CALL*)(int, int);
constexpr StructCall GetStructs[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};

void EveryTypeAndKind() {
    for (int type = brindle::FirstItemType; type <= brindle::LastItemType; ++type) {
        brindle::ReleaseItem(type, Built(GetItem(type, nullptr)));
        brindle::ReleaseItem(type, Built(GetItem(type, GivenId)));
        for (int kind = 1; kind <= 5; ++kind) {
            for (int count : {int{SmallStructure}, int{LargeStructure}}) {
                brindle::ReleaseStruct(kind, type, Built(GetStructs[kind - 1](type, count)));
            }
        }
    }
}

} // namespace

int main() {
    EveryTypeAndKind();
    const HeapCensus before = TakeHeapCensus();
    for (int round = 0; round < MeasuredRounds; ++round) EveryTypeAndKind();
    return ReportCensus(ClientName, before, TakeHeapCensus(), 0, NullResults);
}
