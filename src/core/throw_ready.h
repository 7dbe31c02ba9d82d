// What a throw needs in the calling thread, made ready before a call
// allocates anything. Where the C++ runtime keeps its per-thread exception
// state in storage allocated on the thread's first throw, a first throw
// caused by memory running out would find nothing to allocate it from and
// end the process; made ready here, the failure ends as any other.
#pragma once

namespace brindle::lib {

// Called in each entry point before anything else that may allocate. False
// when what a throw needs cannot be had now, memory being out: the call
// then fails as out of memory, without a throw, and the next one tries again.
bool ReadyToThrow() noexcept;

} // namespace brindle::lib
