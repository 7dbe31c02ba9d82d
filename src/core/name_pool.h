// The colour names read from "Colors.txt", and the ones an identifier may be
// drawn from: two words split by one space, each starting with a capital A
// to Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/chunked_store.h"
#include "core/color_file.h"

namespace brindle::lib {

// A drawable name in the pool, NUL-terminated there, and where its one space
// is.
struct PoolName {
    std::string_view text;
    std::size_t space;
};

// Held compactly: the characters of the drawable names one after the other,
// each after a byte telling where its space is and followed by a NUL, and a
// table of where each starts. A name that can never be drawn is counted and
// not kept.
class NamePool : public NameSink {
public:
    // Names start at 32-bit positions of the text, below positionLimit: the
    // drawable names, two bytes more each, take at most 4 GiB (a little less
    // where a name does not fit at the end of a chunk of the text).
    explicit NamePool(std::uint64_t positionLimit = std::numeric_limits<std::uint32_t>::max())
        : positionLimit_(positionLimit) {}

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    // Takes the next name of the list. Fails with "Too many names in
    // \"Colors.txt\" ..." when a drawable name would start past the limit.
    void Add(std::string_view name) override;

    // Gives back the room left over at the end of a load.
    void Trim();

    // The drawable names in file order, a name listed twice counting twice.
    std::size_t DrawableCount() const { return drawableCount_; }
    std::string_view Drawable(std::size_t k) const;

    // Inline: every item of a structure takes one.
    PoolName DrawableName(std::size_t k) const {
        const std::uint32_t start = *starts_.At(k);
        const char* text = TextAt(start);
        const auto kept = static_cast<unsigned char>(text[-1]);
        // The next name starts right after this one's NUL and its own
        // space's byte, unless it opened a new chunk of the text: its start
        // gives the length without a search.
        std::string_view name;
        if (k + 1 < drawableCount_ && *starts_.At(k + 1) / TextChunk == start / TextChunk) {
            name = std::string_view(text, *starts_.At(k + 1) - start - 2);
        } else {
            name = text;
        }
        return {name, kept == SpaceNotKept ? name.find(' ') : kept};
    }

    // How many different texts are among the drawable names, counting no
    // further than MaxItemCount: a structure asks only whether there are
    // enough for it. Counted on first use after each load, from the start of
    // the list until the limit is reached.
    std::size_t DistinctDrawableCount();

private:
    const char* TextAt(std::uint32_t position) const { return text_.At(position); }

    static constexpr std::size_t TextChunk = 256 * 1024;
    // The byte of a name whose space lies this far in or further.
    static constexpr std::size_t SpaceNotKept = 255;

    ChunkedStore<char, TextChunk> text_;
    ChunkedStore<std::uint32_t, 64 * 1024> starts_;
    std::uint64_t positionLimit_;
    std::size_t count_ = 0;
    std::size_t drawableCount_ = 0;
    std::optional<std::size_t> distinct_;
};

} // namespace brindle::lib
