// A growing array kept in fixed-size chunks: growing never moves what is
// stored, so a large store never needs room for itself twice while it grows,
// and a run of elements added at once stays contiguous.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace brindle::lib {

template <class T, std::size_t PerChunk>
class ChunkedStore {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // Room for count more elements (at most PerChunk) in one piece, to be
    // filled by the caller: its position and where it is. A new chunk starts
    // when the last one has no room for all of them; the unused end of a
    // chunk is skipped.
    std::pair<std::size_t, T*> Grow(std::size_t count) {
        if (trimmed_) Resize(PerChunk);
        if (chunks_.empty() || PerChunk - used_ < count) {
            chunks_.push_back(std::unique_ptr<T[]>(new T[PerChunk]));
            used_ = 0;
        }
        const std::size_t position = (chunks_.size() - 1) * PerChunk + used_;
        T* const room = chunks_.back().get() + used_;
        used_ += count;
        return {position, room};
    }

    const T* At(std::size_t position) const { return chunks_[position / PerChunk].get() + position % PerChunk; }

    // Gives the last chunk exactly the room it uses, for as long as nothing
    // more comes: the next Grow gives it its full room back.
    void Trim() {
        if (chunks_.empty() || trimmed_ || used_ == PerChunk) return;
        Resize(std::max<std::size_t>(used_, 1));
    }

private:
    void Resize(std::size_t room) {
        std::unique_ptr<T[]> resized(new T[room]);
        std::memcpy(resized.get(), chunks_.back().get(), used_ * sizeof(T));
        chunks_.back() = std::move(resized);
        trimmed_ = room < PerChunk;
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t used_ = 0; // elements of the last chunk in use
    bool trimmed_ = false; // the last chunk has only the room it uses
};

} // namespace brindle::lib
