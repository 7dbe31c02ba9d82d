// Clearing the 26 slots of a table, or of a row of a build's letter index,
// and making a table with them cleared.
#pragma once

#include <cstddef>
#include <cstring>

#include "brindle/nodes.h"
#include "core/handout.h"

namespace brindle::lib {

// Sets the BrindleTableSlots pointers at slots to null, 16 bytes a store:
// GCC writes a zeroing of this size as `rep stos`, whose start costs more
// than all the stores, and a structure clears some twenty tables and rows.
template <class T>
void NullSlots(T** slots) noexcept {
    using Block = char __attribute__((vector_size(16)));
    constexpr std::size_t PerBlock = sizeof(Block) / sizeof(T*);
    constexpr std::size_t Blocks = BrindleTableSlots / PerBlock;
    const Block zero = {};
#pragma GCC unroll 16
    for (std::size_t k = 0; k < Blocks; ++k) std::memcpy(slots + k * PerBlock, &zero, sizeof zero);
    for (std::size_t k = Blocks * PerBlock; k < BrindleTableSlots; ++k) slots[k] = nullptr;
}

// A handed-out table of BrindleTableSlots null slots (array allocation).
template <class T>
T** NewTable() {
    T** table = static_cast<T**>(AllocateHandoutArray(BrindleTableSlots * sizeof(T*)));
    NullSlots(table);
    return table;
}

} // namespace brindle::lib
