#include "color_source.h"

#include <system_error>

#include "escape.h"

namespace brindle::viewer {
namespace fs = std::filesystem;

namespace {

constexpr const char* ColorsFileName = "Colors.txt";

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// This program's own directory; none when the system does not tell.
std::optional<fs::path> ProgramDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program.parent_path();
}

} // namespace

std::optional<ColorSource> FindColorSource(const std::optional<std::string>& asked) {
    if (asked) return ColorSource{*asked, ColorOrigin::Asked};
    // Taken whatever it is, so that the library says what is wrong with it.
    if (Exists(ColorsFileName)) return ColorSource{ColorsFileName, ColorOrigin::CurrentDirectory};
    const std::optional<fs::path> program = ProgramDirectory();
    if (!program) return std::nullopt;
    if (const fs::path beside = *program / ColorsFileName; Exists(beside)) {
        return ColorSource{beside, ColorOrigin::BesideProgram};
    }
    // The relative path from the install's bin/ to share/brindle/ is fixed at
    // build time.
    if (const fs::path installed = (*program / BRINDLE_VIEWER_DATA_FROM_BIN / ColorsFileName).lexically_normal();
        Exists(installed)) {
        return ColorSource{installed, ColorOrigin::Installed};
    }
    return std::nullopt;
}

std::string SourceNote(const ColorSource& source) {
    const std::string file = QuotedText(source.file.string());
    switch (source.origin) {
    case ColorOrigin::BesideProgram:
        return "brindle: no Colors.txt in the current directory: using the list beside the program " + file;
    case ColorOrigin::Installed:
        return "brindle: no Colors.txt in the current directory: using the installed list " + file;
    default: return "";
    }
}

} // namespace brindle::viewer
