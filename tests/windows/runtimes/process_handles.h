// What a process holds besides memory: its kernel handles, and the
// thread-local storage indexes it has left.
#pragma once

namespace brindle::client_test {

// The handles this process holds. GetProcessHandleCount gives 0 under
// Wine, and the system's table of every process's handles
// (NtQuerySystemInformation) brings Wine's server down when processes
// start while it is read; so each handle value is asked about in turn.
long CountProcessHandles();

// How many more thread-local storage indexes TlsAlloc would give.
long FreeTlsIndexes();

} // namespace brindle::client_test
