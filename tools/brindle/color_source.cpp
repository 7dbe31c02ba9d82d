#include "color_source.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace brindle::viewer {
namespace fs = std::filesystem;

namespace {

constexpr const char* ColorsFileName = "Colors.txt";

// The installed default list, found from this program's own place: the
// relative path from the install's bin/ to share/brindle/ is fixed at build
// time. A viewer in the build tree finds nothing there.
std::optional<fs::path> InstalledColorList() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const fs::path list = program.parent_path() / BRINDLE_VIEWER_DATA_FROM_BIN / ColorsFileName;
    if (!fs::is_regular_file(list, error)) return std::nullopt;
    return list.lexically_normal();
}

} // namespace

std::optional<ColorSource> FindColorSource(const std::optional<std::string>& asked) {
    if (asked) return ColorSource{*asked, false};
    std::error_code error;
    if (fs::exists(ColorsFileName, error)) return ColorSource{ColorsFileName, false};
    if (auto installed = InstalledColorList()) return ColorSource{*installed, true};
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    struct Closer {
        void operator()(std::FILE* stream) const noexcept { std::fclose(stream); }
    };
    const std::unique_ptr<std::FILE, Closer> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return std::nullopt;
    std::string content;
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0;)
        content.append(buffer, read);
    if (std::ferror(stream.get())) return std::nullopt;
    return content;
}

ColorsInCurrentDirectory::ColorsInCurrentDirectory(const fs::path& file) {
    const fs::path target = fs::absolute(file);
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "brindle-colors-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw fs::filesystem_error("cannot make a temporary directory", pattern,
                                   std::error_code(errno, std::generic_category()));
    }
    directory_ = pattern;
    try {
        fs::create_symlink(target, directory_ / ColorsFileName);
        fs::current_path(directory_);
    } catch (...) {
        Remove();
        throw;
    }
}

ColorsInCurrentDirectory::~ColorsInCurrentDirectory() { Remove(); }

void ColorsInCurrentDirectory::Remove() noexcept {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove(directory_ / ColorsFileName, ignored);
    fs::remove(directory_, ignored);
}

} // namespace brindle::viewer
