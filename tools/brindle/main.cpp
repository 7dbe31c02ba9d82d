// brindle: prints an item or a structure straight from the library, as text,
// a Graphviz graph or JSON, and releases it; or checks a colour list.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"

#include "arguments.h"
#include "color_check.h"
#include "color_report.h"
#include "color_source.h"
#include "dot_printer.h"
#include "escape.h"
#include "help_text.h"
#include "item_view.h"
#include "json_printer.h"
#include "library_directory.h"
#include "library_probe.h"
#include "list_file.h"
#include "structure_view.h"
#include "text_printer.h"

namespace {

using namespace brindle::viewer;

constexpr int Printed = 0;
constexpr int Failed = 1; // the library returned null, or the output could not be written
constexpr int BadUsage = 2;

// What the library handed out, released with the matching helper however
// the program leaves.
struct ItemReleaser {
    int itemType;
    void operator()(void* item) const noexcept { brindle::ReleaseItem(itemType, item); }
};
struct StructureReleaser {
    int structKind;
    int itemType;
    void operator()(void* root) const noexcept { brindle::ReleaseStruct(structKind, itemType, root); }
};

// The viewer walks what it got without guarding against cycles or stray
// links, so it checks first and prints nothing unsound.
bool Sound(const brindle::CheckReport& report) {
    if (!report) std::cerr << "brindle: the library handed out something unsound: " << report.problem << '\n';
    return report.ok;
}

int Finish(std::ostream& out) {
    out.flush();
    if (out) return Printed;
    std::cerr << "brindle: cannot write the output\n";
    return Failed;
}

// The library returned null after printing why on standard output, which
// is lost when that output cannot be written.
int LibraryFailed() {
    if (std::ferror(stdout) != 0) std::cerr << "brindle: cannot write the output\n";
    return Failed;
}

// The colour list as the library's "Colors.txt" for the one call the viewer
// makes, and gone again as soon as that call has read it.
class ListForCall {
public:
    explicit ListForCall(const std::optional<ColorSource>& source) : source_(source) {}

    // Puts the list where the library reads it; false, after saying why, when
    // it cannot.
    bool Prepare() {
        if (!source_ || source_->origin == ColorOrigin::CurrentDirectory) return true;
        const std::string file = QuotedText(source_->file.string());
        std::error_code error;
        if (!std::filesystem::exists(source_->file, error)) {
            std::cerr << "brindle: there is no colour list " << file << '\n';
            return false;
        }
        try {
            directory_.emplace(source_->file);
        } catch (const std::system_error& failure) {
            std::cerr << "brindle: cannot hand the colour list " << file << " to the library: " << failure.what()
                      << '\n';
            return false;
        }
        if (chdir(directory_->path().c_str()) != 0) {
            std::cerr << "brindle: cannot hand the colour list " << file << " to the library: cannot enter "
                      << QuotedText(directory_->path().string()) << ": " << std::strerror(errno) << '\n';
            return false;
        }
        return true;
    }

    // Right after the call: the list has been read, the library keeps what
    // it needs of it. A failure the library reported about its "Colors.txt"
    // is about this list.
    void Called(bool failed) {
        if (directory_) directory_->Remove();
        if (failed && directory_) {
            std::cerr << "brindle: the library's \"Colors.txt\" was the colour list "
                      << QuotedText(source_->file.string()) << '\n';
        }
    }

private:
    std::optional<ColorSource> source_;
    std::optional<LibraryDirectory> directory_;
};

int Show(const ItemRequest& request, Format format, ListForCall& list) {
    const std::unique_ptr<void, ItemReleaser> item(
        GetItem(request.itemType, request.id ? request.id->c_str() : nullptr), ItemReleaser{request.itemType});
    list.Called(!item);
    if (!item) return LibraryFailed();
    if (!Sound(brindle::CheckItem(request.itemType, item.get()))) return Failed;
    const ItemView view = ViewItem(request.itemType, item.get());
    switch (format) {
    case Format::Text: PrintItemText(std::cout, view); break;
    case Format::Dot: PrintItemDot(std::cout, view); break;
    case Format::Json: PrintItemJson(std::cout, view); break;
    }
    return Finish(std::cout);
}

int Show(const StructRequest& request, Format format, ListForCall& list) {
    const std::unique_ptr<void, StructureReleaser> root(
        brindle::GetStruct(request.structKind, request.itemType, request.count),
        StructureReleaser{request.structKind, request.itemType});
    list.Called(!root);
    if (!root) return LibraryFailed();
    if (!Sound(brindle::CheckStruct(request.structKind, request.itemType, root.get(), request.count))) return Failed;
    const auto view = ViewStructure(request.structKind, request.itemType, root.get());
    if (!view) return Failed; // the library accepted a type the viewer does not know
    switch (format) {
    case Format::Text: PrintStructureText(std::cout, *view); break;
    case Format::Dot:
        PrintStructureDot(std::cout, *view,
                          "GetStruct" + std::to_string(request.structKind) + "(" + std::to_string(request.itemType) +
                              ", " + std::to_string(request.count) + ")");
        break;
    case Format::Json: PrintStructureJson(std::cout, *view); break;
    }
    return Finish(std::cout);
}

// Asks the library for the largest structure it builds from the list, in
// child processes that find the list where the library looks for it.
StructureCapacity AskLibrary(const ColorSource& source, std::size_t different) {
    const int most = static_cast<int>(std::min<std::size_t>(different, brindle::MaxItemCount));
    try {
        std::optional<LibraryDirectory> directory;
        if (source.origin != ColorOrigin::CurrentDirectory) directory.emplace(source.file);
        return FindLargestStructure(directory ? directory->path() : std::filesystem::path("."), most);
    } catch (const std::system_error& failure) {
        return std::string("the list cannot be handed to the library: ") + failure.what();
    }
}

int CheckColors(const std::optional<ColorSource>& source, const ColorsRequest& request) {
    if (!source) {
        std::cerr << "brindle: no colour list: no Colors.txt in the current directory, beside the program or "
                     "installed\n";
        return Failed;
    }
    const std::string name = QuotedText(source->file.string());
    auto opened = ListFile::Open(source->file);
    if (const auto* failure = std::get_if<ListOpenFailure>(&opened)) {
        if (failure->notRegular) {
            std::cerr << "brindle: the colour list " << name << " is " << failure->reason << '\n';
            return BadUsage;
        }
        std::cerr << "brindle: cannot read the colour list " << name << ": " << failure->reason << '\n';
        return Failed;
    }
    ColorListChecker checker;
    if (const auto error = std::get<ListFile>(opened).Read([&](std::string_view piece) { checker.Feed(piece); })) {
        std::cerr << "brindle: cannot read the colour list " << name << ": " << *error << '\n';
        return Failed;
    }
    const ColorListCheck check = checker.Finish();
    const StructureCapacity capacity = check.drawable == 0   ? StructureCapacity(LargestBuild{})
                                       : !request.askLibrary ? StructureCapacity(NotAsked{})
                                                             : AskLibrary(*source, check.different);
    PrintColorReport(std::cout, source->file.string(), check, capacity);
    const int status = Finish(std::cout);
    return status == Printed && check.drawable == 0 ? Failed : status;
}

// Runs one request with the colour list it names, or the one found.
int Run(const Request& request) {
    const std::optional<ColorSource> source = FindColorSource(request.colorsFile);
    if (source) {
        if (const std::string note = SourceNote(*source); !note.empty()) std::cerr << note << '\n';
    }
    if (const auto* colors = std::get_if<ColorsRequest>(&request.what)) return CheckColors(source, *colors);

    ListForCall list(source);
    if (!list.Prepare()) return Failed;
    if (const auto* item = std::get_if<ItemRequest>(&request.what)) return Show(*item, request.format, list);
    return Show(std::get<StructRequest>(request.what), request.format, list);
}

} // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "brindle: " << error->message << '\n' << HelpPointer;
        return BadUsage;
    }
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::cout << HelpText();
        return Finish(std::cout);
    }
    if (std::holds_alternative<VersionRequest>(parsed)) {
        std::cout << "brindle " << BRINDLE_VIEWER_VERSION << '\n';
        return Finish(std::cout);
    }
    return Run(std::get<Request>(parsed));
}
