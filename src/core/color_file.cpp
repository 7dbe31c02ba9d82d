#include "core/color_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/failure.h"
#include "core/regular_file.h"

namespace brindle::lib {
namespace {

// Collects one line at a time, keeping only as much of it as a name can use.
class LineCollector {
public:
    explicit LineCollector(NameSink& names) : names_(names) {}

    void Append(const char* text, std::size_t length) {
        // One character beyond the limit is kept: it may be the carriage
        // return of a line that is exactly at the limit.
        const std::size_t room = LineLimit - line_.size();
        if (length > room) {
            overlong_ = true;
            length = room;
        }
        line_.append(text, length);
    }

    void EndLine() {
        if (!overlong_ && !line_.empty() && line_.back() == '\r') line_.pop_back();
        const std::size_t nul = line_.find('\0');
        if (nul != std::string::npos) line_.resize(nul);
        if (line_.size() > LineLimit - 1) line_.resize(LineLimit - 1);
        if (!line_.empty()) names_.Add(line_);
        line_.clear();
        overlong_ = false;
    }

private:
    NameSink& names_;
    std::string line_;
    bool overlong_ = false;
};

// Splits what is read into lines; a line may span any number of pieces.
class LineSplitter {
public:
    explicit LineSplitter(NameSink& names) : lines_(names) {}

    void Feed(const char* at, std::size_t length) {
        const char* const end = at + length;
        while (at < end) {
            const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (lineEnd == nullptr) {
                lines_.Append(at, static_cast<std::size_t>(end - at));
                pending_ = true;
                return;
            }
            lines_.Append(at, static_cast<std::size_t>(lineEnd - at));
            lines_.EndLine();
            pending_ = false;
            at = lineEnd + 1;
        }
    }

    // The last line, when the file does not end with a line feed.
    void Finish() {
        if (pending_) lines_.EndLine();
    }

private:
    LineCollector lines_;
    bool pending_ = false; // characters read since the last line end
};

// Reads a file no further than the size it had when it was opened, so that
// one that keeps growing still ends.
class SizedReader {
public:
    explicit SizedReader(RegularFile file) : file_(std::move(file)), left_(file_.size) {}

    std::size_t Read(char* into, std::size_t most) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(most, left_));
        const std::size_t read = wanted == 0 ? 0 : std::fread(into, 1, wanted, file_.stream.get());
        left_ -= read;
        return read;
    }

    bool Failed() const { return std::ferror(file_.stream.get()) != 0; }

private:
    RegularFile file_;
    std::uint64_t left_;
};

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t ByteOrderMarkSize = sizeof ByteOrderMark - 1;

} // namespace

void ReadColorNames(const char* path, NameSink& sink) {
    // Opened in binary mode: line ends are handled here alike on every
    // platform.
    std::optional<RegularFile> opened = OpenRegularFile(path);
    if (!opened) throw Failure(message::UnableToOpenColors);
    SizedReader file(std::move(*opened));

    LineSplitter lines(sink);
    constexpr std::size_t BufferSize = 1 << 16;
    auto buffer = std::make_unique<char[]>(BufferSize);
    // The start of the file on its own, so that a byte-order mark there is
    // seen whole however the reads fall; anything else in it is a name's.
    std::size_t read = file.Read(buffer.get(), ByteOrderMarkSize);
    const bool marked = read == ByteOrderMarkSize && std::memcmp(buffer.get(), ByteOrderMark, read) == 0;
    if (!marked) lines.Feed(buffer.get(), read);
    while ((read = file.Read(buffer.get(), BufferSize)) > 0) lines.Feed(buffer.get(), read);
    if (file.Failed()) throw Failure(message::UnableToOpenColors);
    lines.Finish();
}

} // namespace brindle::lib
