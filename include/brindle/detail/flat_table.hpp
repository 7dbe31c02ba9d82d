// The sets brindle/check.hpp keeps while it checks: every block it met, and
// every identifier with where it was met. A check inserts an entry for every
// node, table, item and owned part; node-based standard containers would
// spend most of a large check allocating.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_FLAT_TABLE_HPP)
#define BRINDLE_DETAIL_FLAT_TABLE_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace brindle::detail::check {

// A hash table with open addressing and linear probing that grows at half
// full.
template <class Entry, class Traits>
class FlatTable {
public:
    // Inserts entry unless an equal one is there. Returns the entry in the
    // table (valid until the next insertion) and whether it was inserted.
    std::pair<const Entry*, bool> Insert(const Entry& entry) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Traits::Hash(entry) & mask;; at = (at + 1) & mask) {
            Entry& slot = slots_[at];
            if (Traits::IsEmpty(slot)) {
                slot = entry;
                ++size_;
                return {&slot, true};
            }
            if (Traits::Equal(slot, entry)) return {&slot, false};
        }
    }

    bool Contains(const Entry& entry) const {
        if (slots_.empty()) return false;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Traits::Hash(entry) & mask; !Traits::IsEmpty(slots_[at]); at = (at + 1) & mask) {
            if (Traits::Equal(slots_[at], entry)) return true;
        }
        return false;
    }

private:
    void Grow() {
        std::vector<Entry> old(slots_.empty() ? 64 : slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (const Entry& entry : old) {
            if (!Traits::IsEmpty(entry)) Insert(entry);
        }
    }

    std::vector<Entry> slots_; // a power of two of them
    std::size_t size_ = 0;
};

// The low bits of a 64-bit value as a size. Where the two are one type the
// value is returned as it is, so that a client's -Wuseless-cast stays quiet.
template <class Size = std::size_t>
Size LowBits(std::uint64_t value) {
    if constexpr (std::is_same_v<Size, std::uint64_t>) {
        return value;
    } else {
        return static_cast<Size>(value);
    }
}

inline std::size_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return LowBits(value);
}

struct AddressTraits {
    static std::size_t Hash(const void* address) { return Mix(reinterpret_cast<std::uintptr_t>(address)); }
    static bool IsEmpty(const void* address) { return address == nullptr; }
    static bool Equal(const void* a, const void* b) { return a == b; }
};

// The blocks met so far. Every block belongs to one place in what is
// checked: the blocks an item owns to that item alone.
using Blocks = FlatTable<const void*, AddressTraits>;

// Whether block is met here for the first time; it is met from now on.
inline bool FirstHolder(Blocks& blocks, const void* block) { return blocks.Insert(block).second; }

// An identifier met in a structure, and where: its chain's number in walk
// order and its place in the chain.
struct IdMet {
    const char* id = nullptr;
    std::size_t hash = 0;
    int chain = 0;
    int index = 0;
};

inline std::size_t HashOfText(const char* text) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (; *text != '\0'; ++text) hash = (hash ^ static_cast<unsigned char>(*text)) * 1099511628211ULL;
    return Mix(hash);
}

struct IdTraits {
    static std::size_t Hash(const IdMet& met) { return met.hash; }
    static bool IsEmpty(const IdMet& met) { return met.id == nullptr; }
    static bool Equal(const IdMet& a, const IdMet& b) { return a.hash == b.hash && std::strcmp(a.id, b.id) == 0; }
};

using IdsMet = FlatTable<IdMet, IdTraits>;

} // namespace brindle::detail::check

#endif
