// How the library reads its colour list, "Colors.txt", into names, for
// tools that read a list the same way; the manual states the rules this
// code follows (docs/colors.md, "How the library reads it"). Which names an
// identifier may be drawn from is IsTwoWordName's rule
// (brindle/item_texts.hpp).
//
// ColorLineSplitter hands over each line as read, with what a check of the
// list needs to know about it beyond its name.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_COLOR_LIST_HPP)
#define BRINDLE_COLOR_LIST_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace brindle {

// The most characters a name keeps; the rest of a longer line is dropped.
inline constexpr std::size_t ColorNameLimit = 1023;

// One line of a colour list, without the line feed that ends it.
struct ColorLine {
    std::string_view start;         // its first bytes, at most ColorNameLimit of them
    std::uint64_t length = 0;       // how many bytes it has
    std::uint64_t firstNul = 0;     // where its first NUL is; length when it has none
    bool carriageReturnEnd = false; // its last byte is a carriage return

    // Its bytes before a carriage return that ends it.
    constexpr std::uint64_t LengthBeforeCarriageReturn() const { return length - (carriageReturnEnd ? 1 : 0); }
    // How long its name is before the limit: up to a carriage return that
    // ends the line, or to its first NUL, whichever comes first.
    constexpr std::uint64_t NameLength() const { return std::min(LengthBeforeCarriageReturn(), firstNul); }
    // The name the library takes from it: NameLength() characters, at most
    // ColorNameLimit. Empty for a line the library skips.
    std::string_view Name() const {
        return start.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(NameLength(), ColorNameLimit)));
    }
};

// Splits a colour list, fed piece by piece however it is read, into its
// lines, skipping a UTF-8 byte-order mark at the very start. Each line goes
// to onLine(const ColorLine&) as soon as it is whole; its start is valid
// during that call only. A line may span any number of pieces.
class ColorLineSplitter {
public:
    template <class OnLine>
    void Feed(std::string_view piece, OnLine&& onLine) {
        if (!started_) {
            // The very first bytes on their own, so that a byte-order mark
            // is seen whole however the pieces fall.
            const std::size_t taken = std::min(ByteOrderMark.size() - head_.size(), piece.size());
            head_.append(piece.substr(0, taken));
            piece.remove_prefix(taken);
            if (head_.size() < ByteOrderMark.size()) return;
            Start(onLine);
        }
        Lines(piece, onLine);
    }

    // The end of the list: its last line, when the list does not end with a
    // line feed.
    template <class OnLine>
    void Finish(OnLine&& onLine) {
        if (!started_) Start(onLine);
        if (open_) EndLine(onLine);
    }

    // Whether the list started with a UTF-8 byte-order mark, which is no
    // part of its first line. Known once three bytes or the end were fed.
    bool SkippedByteOrderMark() const { return skippedMark_; }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::uint64_t NoNul = ~std::uint64_t{0};

    // Where the first NUL of text is, or its size when it has none.
    static std::uint64_t FirstNul(std::string_view text) {
        const void* nul = text.empty() ? nullptr : std::memchr(text.data(), '\0', text.size());
        return nul == nullptr ? text.size() : static_cast<std::uint64_t>(static_cast<const char*>(nul) - text.data());
    }

    static ColorLine LineOf(std::string_view line) {
        return {line.substr(0, std::min(line.size(), ColorNameLimit)), line.size(), FirstNul(line),
                !line.empty() && line.back() == '\r'};
    }

    template <class OnLine>
    void Start(OnLine& onLine) {
        started_ = true;
        skippedMark_ = head_ == ByteOrderMark;
        if (!skippedMark_) Lines(head_, onLine);
    }

    template <class OnLine>
    void Lines(std::string_view piece, OnLine& onLine) {
        while (!piece.empty()) {
            const auto* feed = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
            if (feed == nullptr) return Append(piece);
            const std::string_view line = piece.substr(0, static_cast<std::size_t>(feed - piece.data()));
            if (open_) {
                Append(line);
                EndLine(onLine);
            } else {
                onLine(LineOf(line)); // the whole line lies in this piece
            }
            piece.remove_prefix(line.size() + 1);
        }
    }

    // Part of a line that goes on in the next piece.
    void Append(std::string_view part) {
        open_ = true;
        if (firstNul_ == NoNul) {
            const std::uint64_t nul = FirstNul(part);
            if (nul < part.size()) firstNul_ = length_ + nul;
        }
        length_ += part.size();
        kept_.append(part.substr(0, std::min(part.size(), ColorNameLimit - kept_.size())));
        if (!part.empty()) last_ = part.back();
    }

    template <class OnLine>
    void EndLine(OnLine& onLine) {
        onLine(ColorLine{kept_, length_, firstNul_ == NoNul ? length_ : firstNul_, length_ > 0 && last_ == '\r'});
        kept_.clear();
        open_ = false;
        length_ = 0;
        firstNul_ = NoNul;
        last_ = 0;
    }

    std::string head_; // the first bytes, until a byte-order mark can be told
    bool started_ = false;
    bool skippedMark_ = false;
    // The line that spans pieces: as much of it as a name can use, and what
    // a check needs of the rest.
    std::string kept_;
    bool open_ = false;
    std::uint64_t length_ = 0;
    std::uint64_t firstNul_ = NoNul;
    char last_ = 0;
};

} // namespace brindle

#endif
