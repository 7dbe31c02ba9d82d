// What a process holds besides memory: its kernel handles, and the
// thread-local storage indexes it has left. GetProcessHandleCount gives 0
// under Wine, so the handles are counted in the system's table of all
// handles, which Wine keeps as Windows does.
#pragma once

namespace brindle::client_test {

// The handles this process holds; -1 when the system's table cannot be read.
long CountProcessHandles();

// How many more thread-local storage indexes TlsAlloc would give.
long FreeTlsIndexes();

} // namespace brindle::client_test
