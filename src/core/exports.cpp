// The six entry points. Each starts the library on first use and turns any
// failure into one line on standard output and a null result.
#include <exception>

#include "brindle.h"
#include "core/failure.h"
#include "core/initialise.h"
#include "core/process_state.h"
#include "core/report.h"

namespace brindle {
namespace {

template <class Call>
void* Guarded(Call&& call) noexcept {
    try {
        if (!Initialised) Initialise();
        return call();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    } catch (...) {
        ReportFailure(message::UnknownFailure);
    }
    return nullptr;
}

void* GuardedStruct(int structKind, int itemType, int nItems) noexcept {
    return Guarded([=] { return TheGenerator.CreateStruct(structKind, itemType, nItems); });
}

} // namespace
} // namespace brindle

extern "C" {

BRINDLE_API void* BRINDLE_CALL GetItem(int itemType, const char* id) {
    return brindle::Guarded([=] { return brindle::TheGenerator.CreateItem(itemType, id); });
}

BRINDLE_API void* BRINDLE_CALL GetStruct1(int itemType, int nItems) {
    return brindle::GuardedStruct(1, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct2(int itemType, int nItems) {
    return brindle::GuardedStruct(2, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct3(int itemType, int nItems) {
    return brindle::GuardedStruct(3, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct4(int itemType, int nItems) {
    return brindle::GuardedStruct(4, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct5(int itemType, int nItems) {
    return brindle::GuardedStruct(5, itemType, nItems);
}

} // extern "C"
