// What the DLL's own copy of the C++ runtime would leave behind at unload.
// libstdc++, linked into brindle.dll, allocates its emergency pool for
// exceptions when the DLL is loaded and never gives it back on its own, so
// every load and unload of the DLL would leave that block (some 18 KB) on
// msvcrt.dll's heap. The object below is constructed before every other
// object of the DLL and so destroyed after all of them, at unload, when
// nothing of the library can throw any more; it releases the pool. The
// entry routine has no part in this.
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

// The highest priority open to a program: constructed first, destroyed last.
__attribute__((init_priority(101))) StaticRuntimeTeardown Teardown;

} // namespace
} // namespace brindle::lib

#endif
