// The six entry points. Each starts the library on first use and turns any
// failure into one line on standard output and a null result. Each takes its
// own return address, so that the platform knows which module called it, and
// has what a throw needs made ready before anything is allocated, so that
// running out of memory is reported like any other failure.
#include <exception>
#include <new>

#include "brindle.h"
#include "core/caller.h"
#include "core/failure.h"
#include "core/initialise.h"
#include "core/process_state.h"
#include "core/report.h"
#include "core/throw_ready.h"

namespace brindle::lib {
namespace {

template <class Call>
void* Guarded(const void* returnAddress, Call&& call) noexcept {
    SelectCallerRuntime(returnAddress);
    if (!ReadyToThrow()) {
        ReportFailure(std::bad_alloc().what());
        return nullptr;
    }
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

void* GuardedStruct(const void* returnAddress, int structKind, int itemType, int nItems) noexcept {
    return Guarded(returnAddress, [=] { return TheGenerator.CreateStruct(structKind, itemType, nItems); });
}

} // namespace
} // namespace brindle::lib

extern "C" {

BRINDLE_API void* BRINDLE_CALL GetItem(int itemType, const char* id) {
    return brindle::lib::Guarded(__builtin_return_address(0),
                                 [=] { return brindle::lib::TheGenerator.CreateItem(itemType, id); });
}

BRINDLE_API void* BRINDLE_CALL GetStruct1(int itemType, int nItems) {
    return brindle::lib::GuardedStruct(__builtin_return_address(0), 1, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct2(int itemType, int nItems) {
    return brindle::lib::GuardedStruct(__builtin_return_address(0), 2, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct3(int itemType, int nItems) {
    return brindle::lib::GuardedStruct(__builtin_return_address(0), 3, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct4(int itemType, int nItems) {
    return brindle::lib::GuardedStruct(__builtin_return_address(0), 4, itemType, nItems);
}
BRINDLE_API void* BRINDLE_CALL GetStruct5(int itemType, int nItems) {
    return brindle::lib::GuardedStruct(__builtin_return_address(0), 5, itemType, nItems);
}

} // extern "C"
