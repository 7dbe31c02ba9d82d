#include "core/color_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "brindle/color_list.hpp"
#include "core/failure.h"
#include "core/regular_file.h"

namespace brindle::lib {
namespace {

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

} // namespace

void ReadColorNames(const char* path, NameSink& sink) {
    // Opened in binary mode: line ends are handled here alike on every
    // platform.
    std::optional<RegularFile> opened = OpenRegularFile(path);
    if (!opened) throw Failure(message::UnableToOpenColors);
    SizedReader file(std::move(*opened));

    ColorLineSplitter lines;
    const auto takeName = [&sink](const ColorLine& line) {
        const std::string_view name = line.Name();
        if (!name.empty()) sink.Add(name);
    };
    constexpr std::size_t BufferSize = 1 << 16;
    auto buffer = std::make_unique<char[]>(BufferSize);
    for (std::size_t read; (read = file.Read(buffer.get(), BufferSize)) > 0;) {
        lines.Feed(std::string_view(buffer.get(), read), takeName);
    }
    if (file.Failed()) throw Failure(message::UnableToOpenColors);
    lines.Finish(takeName);
}

} // namespace brindle::lib
