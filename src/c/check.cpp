// The C check functions: brindle/check.hpp by run-time numbers, its report
// copied into the caller's buffer. Nothing may leave through C, so memory
// running out while a report is made is a report of its own.
#include "brindle/check.h"

#include <exception>
#include <string>

#include "brindle/check.hpp"
#include "message.h"

namespace {

using brindle::c::WriteMessage;

template <class Check>
int Report(Check check, char* message, std::size_t size) noexcept {
    try {
        const brindle::CheckReport report = check();
        WriteMessage(report.problem, message, size);
        return report.ok ? 0 : 1;
    } catch (const std::exception& failure) {
        WriteMessage(failure.what(), message, size);
    } catch (...) {
        WriteMessage("the check failed", message, size);
    }
    return 1;
}

} // namespace

extern "C" {

int BrindleCheckItem(int itemType, const void* item, char* message, size_t size) {
    return Report([&] { return brindle::CheckItem(itemType, item); }, message, size);
}

int BrindleCheckStruct(int structKind, int itemType, const void* root, char* message, size_t size) {
    return Report([&] { return brindle::CheckStruct(structKind, itemType, root); }, message, size);
}

} // extern "C"
