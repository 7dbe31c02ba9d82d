#include "core/name_pool.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "brindle/item_texts.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/failure.h"

namespace brindle::lib {
namespace {

// No name starts at the largest 32-bit position (see Add).
constexpr std::uint64_t EmptySlot = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t TagMask = 0xffffffff00000000U;

// The smallest power of two at least 1.5 times count, so that an
// open-addressed table of that many slots stays at most two thirds full.
constexpr std::size_t TableSize(std::size_t count) {
    std::size_t size = 16;
    while (size < count + count / 2) size *= 2;
    return size;
}

constexpr std::size_t DistinctLimit = static_cast<std::size_t>(MaxItemCount);

} // namespace

void NamePool::Add(std::string_view name) {
    ++count_;
    if (!IsTwoWordName(name)) return;
    // The byte before the name holds where its space is, the NUL after it
    // ends it.
    const auto [before, room] = text_.Grow(name.size() + 2);
    const std::size_t position = before + 1;
    // Positions are kept in 32 bits: a list of more drawable characters than
    // that cannot be held.
    if (position >= positionLimit_) throw Failure(message::TooManyNames);
    room[0] = static_cast<char>(std::min<std::size_t>(name.find(' '), SpaceNotKept));
    std::memcpy(room + 1, name.data(), name.size());
    room[name.size() + 1] = '\0';
    *starts_.Grow(1).second = static_cast<std::uint32_t>(position);
    ++drawableCount_;
    distinct_.reset();
}

void NamePool::Trim() {
    text_.Trim();
    starts_.Trim();
}

std::string_view NamePool::Drawable(std::size_t k) const { return DrawableName(k).text; }

std::size_t NamePool::DistinctDrawableCount() {
    if (distinct_) return *distinct_;
    // Open addressing over the names' positions, each slot holding a
    // position and 32 bits of its name's hash: a name is hashed once and
    // compared in full only with names of the same hash bits.
    constexpr std::size_t size = TableSize(DistinctLimit);
    std::uint64_t slots[size];
    std::fill_n(slots, size, EmptySlot);
    const std::hash<std::string_view> hash;
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < drawableCount_ && distinct < DistinctLimit; ++k) {
        const std::uint32_t position = *starts_.At(k);
        const std::string_view name = TextAt(position);
        const std::size_t value = hash(name);
        // The high half of a multiplicative mix of the hash, taken alike
        // whatever the width of size_t.
        const std::uint64_t tag = (static_cast<std::uint64_t>(value) * 0x9e3779b97f4a7c15U) & TagMask;
        for (std::size_t slot = value & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (slots[slot] == EmptySlot) {
                slots[slot] = tag | position;
                ++distinct;
                break;
            }
            if ((slots[slot] & TagMask) == tag && TextAt(static_cast<std::uint32_t>(slots[slot])) == name) break;
        }
    }
    distinct_ = distinct;
    return distinct;
}

} // namespace brindle::lib
