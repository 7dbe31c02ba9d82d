#include "process_handles.h"

#include <windows.h>

#include <vector>

namespace brindle::client_test {
namespace {

// Handle values are multiples of 4, the lowest free one given out first;
// past this many values without a handle there is none.
constexpr ULONG_PTR HandleStep = 4;
constexpr ULONG_PTR EnoughMisses = 4096;

} // namespace

long CountProcessHandles() {
    long count = 0;
    ULONG_PTR misses = 0;
    for (ULONG_PTR value = HandleStep; misses < EnoughMisses; value += HandleStep) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return count;
}

long FreeTlsIndexes() {
    std::vector<DWORD> taken;
    taken.reserve(2048);
    for (DWORD index = TlsAlloc(); index != TLS_OUT_OF_INDEXES; index = TlsAlloc()) taken.push_back(index);
    for (const DWORD index : taken) TlsFree(index);
    return static_cast<long>(taken.size());
}

} // namespace brindle::client_test
