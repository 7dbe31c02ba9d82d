// What the DLL's own copy of the C++ runtime would leave behind at unload.
// libstdc++, linked into brindle.dll, allocates its emergency pool for
// exceptions when the DLL is loaded and never gives it back on its own, so
// every load and unload of the DLL would leave that block (some 18 KB) on
// msvcrt.dll's heap. The object below has the highest priority a program
// may give, so it is constructed before the library's other objects and
// destroyed after them, at unload, when nothing of the library can throw any
// more; it releases the pool. The entry routine has no part in this. On x86
// the unwinder's tables (unwind_tables_windows_x86.cpp) share the priority,
// and the link order decides between the two, which neither needs: neither
// constructor throws or uses the other, and the pool is released whichever
// goes last.
#include <exception>

#if defined(__GLIBCXX__)

namespace __gnu_cxx {
// libstdc++'s own release of what it keeps for the life of the process.
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace brindle::lib {
namespace {

struct StaticRuntimeTeardown {
    StaticRuntimeTeardown() = default;
    ~StaticRuntimeTeardown() { __gnu_cxx::__freeres(); }
    StaticRuntimeTeardown(const StaticRuntimeTeardown&) = delete;
    StaticRuntimeTeardown& operator=(const StaticRuntimeTeardown&) = delete;
};

// The highest priority open to a program: constructed before the library's
// other objects, destroyed after them.
__attribute__((init_priority(101))) StaticRuntimeTeardown Teardown;

} // namespace
} // namespace brindle::lib

#endif
