#include "core/color_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/failure.h"

namespace brindle {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// Collects one line at a time, keeping only as much of it as a name can use.
class LineCollector {
public:
    explicit LineCollector(std::vector<std::string>& names) : names_(names) {}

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
        if (!line_.empty()) names_.push_back(line_);
        line_.clear();
        overlong_ = false;
    }

private:
    std::vector<std::string>& names_;
    std::string line_;
    bool overlong_ = false;
};

} // namespace

std::vector<std::string> ReadColorNames(const char* path) {
    // Binary mode: line ends are handled here alike on every platform.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) throw Failure(message::UnableToOpenColors);

    std::vector<std::string> names;
    LineCollector lines(names);
    auto buffer = std::make_unique<char[]>(1 << 16);
    bool pending = false; // characters read since the last line end
    for (;;) {
        const std::size_t read = std::fread(buffer.get(), 1, 1 << 16, file.get());
        if (read == 0) break;
        const char* at = buffer.get();
        const char* const end = at + read;
        while (at < end) {
            const auto* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (lineEnd == nullptr) {
                lines.Append(at, static_cast<std::size_t>(end - at));
                pending = true;
                break;
            }
            lines.Append(at, static_cast<std::size_t>(lineEnd - at));
            lines.EndLine();
            pending = false;
            at = lineEnd + 1;
        }
    }
    if (std::ferror(file.get())) throw Failure(message::UnableToOpenColors);
    if (pending) lines.EndLine();
    return names;
}

} // namespace brindle
