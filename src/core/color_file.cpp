#include "core/color_file.h"

#include <cerrno>
#include <memory>
#include <new>
#include <string_view>
#include <variant>

#include "brindle/color_list.hpp"
#include "core/failure.h"
#include "core/regular_file.h"

namespace brindle::lib {

void ReadColorNames(const char* path, NameSink& sink) {
    // Opened in binary mode: line ends are handled here alike on every
    // platform.
    auto opened = OpenRegularFile(path);
    auto* file = std::get_if<RegularFile>(&opened);
    if (file == nullptr) {
        // Memory that ran out while opening (the stream's own buffer, say)
        // is no fault of the file's.
        if (std::get<FileRefusal>(opened).error == ENOMEM) throw std::bad_alloc();
        throw Failure(message::UnableToOpenColors);
    }

    ColorLineSplitter lines;
    const auto takeName = [&sink](const ColorLine& line) {
        const std::string_view name = line.Name();
        if (!name.empty()) sink.Add(name);
    };
    constexpr std::size_t BufferSize = 1 << 16;
    auto buffer = std::make_unique<char[]>(BufferSize);
    for (std::size_t read; (read = file->Read(buffer.get(), BufferSize)) > 0;) {
        lines.Feed(std::string_view(buffer.get(), read), takeName);
    }
    if (file->Failed()) throw Failure(message::UnableToOpenColors);
    lines.Finish(takeName);
}

} // namespace brindle::lib
