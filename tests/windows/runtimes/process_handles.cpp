#include "process_handles.h"

#include <windows.h>

#include <cstddef>
#include <vector>

namespace brindle::client_test {
namespace {

// NtQuerySystemInformation's SystemHandleInformation: one entry per handle
// of every process, the owner's identifier cut to 16 bits.
constexpr ULONG SystemHandleInformation = 16;
constexpr LONG InfoLengthMismatch = static_cast<LONG>(0xC0000004);

struct HandleEntry {
    USHORT process;
    USHORT creatorBackTrace;
    UCHAR objectType;
    UCHAR attributes;
    USHORT value;
    PVOID object;
    ULONG grantedAccess;
};

struct HandleTable {
    ULONG count;
    HandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI*)(ULONG what, PVOID buffer, ULONG size, PULONG needed);

} // namespace

long CountProcessHandles() {
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr) return -1;
    std::vector<unsigned char> buffer(std::size_t{1} << 16);
    LONG status = 0;
    ULONG needed = 0;
    while ((status = query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) ==
           InfoLengthMismatch) {
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) return -1;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    const std::size_t room = (buffer.size() - offsetof(HandleTable, entries)) / sizeof(HandleEntry);
    if (table->count > room) return -1;
    const auto self = static_cast<USHORT>(GetCurrentProcessId());
    long count = 0;
    for (ULONG i = 0; i < table->count; ++i) count += table->entries[i].process == self ? 1 : 0;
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
