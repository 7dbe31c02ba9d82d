// Handed-out parts from the C++ allocation functions: exactly what new T and
// new T[] call, so clients release them with delete and delete[].
#include "core/handout.h"

namespace brindle::lib {

void* AllocateHandoutBlock(std::size_t size) { return ::operator new(size); }
void* AllocateHandoutArray(std::size_t size) { return ::operator new[](size); }
void ReleaseHandoutBlock(void* block) noexcept { ::operator delete(block); }
void ReleaseHandoutArray(void* block) noexcept { ::operator delete[](block); }

} // namespace brindle::lib
