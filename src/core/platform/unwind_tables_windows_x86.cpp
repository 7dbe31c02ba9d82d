// The DLL's unwind tables where its own unwinder looks for them (32-bit x86).
//
// On 32-bit x86 a throw is unwound with the DWARF tables of .eh_frame, which
// each module registers at load. The toolchain's start-up code of this DLL
// registers them with the shared libgcc DLL whenever the process already
// has that one loaded (every MinGW-w64 C++ program linked without -static
// does), but this DLL's throws are unwound by the unwinder linked into it.
// That one would then know no frame of the DLL, find no handler for the
// library's failures and end the process. So, at load, when its own
// unwinder cannot find the DLL's code, the tables are registered with it as
// well, found through the libgcc DLL that holds them; they are deregistered
// at unload. With no libgcc DLL loaded first, nothing is to be done here.
// x64 unwinds through the tables the system reads from the image itself.
#include <windows.h>

#include "brindle.h"
#include "core/platform/module_imports_windows.h"

namespace {

// Filled by the unwinder when it finds a function's unwind entry.
struct UnwindBases {
    void* text;
    void* data;
    void* function;
};

} // namespace

// The unwinder linked into this DLL: its registry of unwind tables, and its
// search of that registry for the entry of the function holding pc. Each
// registration keeps its record in storage the caller provides.
extern "C" void __register_frame_info(const void* tables, void* record);
extern "C" void* __deregister_frame_info(const void* tables);
extern "C" const void* _Unwind_Find_FDE(void* pc, UnwindBases* bases);

namespace brindle::lib {
namespace {

// The libgcc DLL the start-up code registers with, and its search.
constexpr char SharedLibgcc[] = "libgcc_s_dw2-1.dll";
using FindEntry = const void*(__cdecl*)(void* pc, UnwindBases* bases);

// Code of this DLL that has an unwind entry: an entry point, which catches
// the library's failures.
void* CodeOfThisDll() noexcept { return reinterpret_cast<void*>(&GetItem); }

bool OwnUnwinderKnowsThisDll() noexcept {
    UnwindBases bases{};
    return _Unwind_Find_FDE(CodeOfThisDll(), &bases) != nullptr;
}

// The start of this DLL's .eh_frame, as the shared libgcc DLL found it: its
// entry for the code of this DLL lies in that section. Null when that DLL is
// not loaded or knows nothing of this one.
const void* TablesRegisteredElsewhere() noexcept {
    const HMODULE libgcc = GetModuleHandleA(SharedLibgcc);
    if (libgcc == nullptr) return nullptr;
    const auto find = reinterpret_cast<FindEntry>(reinterpret_cast<void*>(GetProcAddress(libgcc, "_Unwind_Find_FDE")));
    if (find == nullptr) return nullptr;
    UnwindBases bases{};
    const void* entry = find(CodeOfThisDll(), &bases);
    if (entry == nullptr) return nullptr;
    HMODULE self = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, static_cast<LPCWSTR>(CodeOfThisDll()), &self)) return nullptr;
    return SectionStart(self, entry);
}

class OwnUnwindTables {
public:
    // Without a libgcc DLL that knows the tables, the start-up code gave
    // them to the DLL's own unwinder, which is not asked then: its first
    // search sorts its whole table, better left to the first throw.
    OwnUnwindTables() noexcept {
        const void* tables = TablesRegisteredElsewhere();
        if (tables == nullptr || OwnUnwinderKnowsThisDll()) return;
        tables_ = tables;
        __register_frame_info(tables_, record_);
    }
    ~OwnUnwindTables() {
        if (tables_ != nullptr) __deregister_frame_info(tables_);
    }
    OwnUnwindTables(const OwnUnwindTables&) = delete;
    OwnUnwindTables& operator=(const OwnUnwindTables&) = delete;

private:
    const void* tables_ = nullptr;
    // The unwinder's record of one registration: six pointers in this
    // toolchain, room for more.
    alignas(void*) unsigned char record_[16 * sizeof(void*)] = {};
};

// Constructed after the start-up code registered the tables (which comes
// before every constructor) and before anything of the library can throw;
// destroyed after the library's own objects.
__attribute__((init_priority(101))) OwnUnwindTables Tables;

} // namespace
} // namespace brindle::lib
