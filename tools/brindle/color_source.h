// Which colour list the library reads. It always opens "Colors.txt" in its
// current directory on its first call; the viewer finds a list for it and,
// when that is not ./Colors.txt, says on standard error which one it took.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brindle::viewer {

enum class ColorOrigin {
    Asked,            // --colors FILE, or the FILE of brindle colors
    CurrentDirectory, // ./Colors.txt, which the library reads by itself
    BesideProgram,    // Colors.txt in this program's own directory (the build tree has one)
    Installed,        // share/brindle/Colors.txt of the prefix this program is installed in
};

struct ColorSource {
    std::filesystem::path file;
    ColorOrigin origin = ColorOrigin::CurrentDirectory;
};

// The list asked for; else the first of ./Colors.txt, the one beside this
// program and the installed one that exists. None when there is none.
std::optional<ColorSource> FindColorSource(const std::optional<std::string>& asked);

// The line for standard error that says which list is taken, when it is not
// the one the library finds by itself (empty then).
std::string SourceNote(const ColorSource& source);

} // namespace brindle::viewer
