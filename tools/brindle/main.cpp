// brindle: prints an item or a structure straight from the library, or one
// saved in its JSON form, as text, a Graphviz graph or JSON, and releases
// it; or checks a colour list.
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
#include "brindle/replay.hpp"
#include "brindle/struct_kinds.hpp"

#include "arguments.h"
#include "color_check.h"
#include "color_report.h"
#include "color_source.h"
#include "dot_printer.h"
#include "escape.h"
#include "help_text.h"
#include "item_view.h"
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
bool Sound(const brindle::CheckReport& report, const std::string& source = "the library handed out") {
    if (!report) std::cerr << "brindle: " << source << " something unsound: " << report.problem << '\n';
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

// A sound item in the format asked for.
int PrintItem(int itemType, const void* item, Format format) {
    switch (format) {
    case Format::Text: PrintItemText(std::cout, ViewItem(itemType, item)); break;
    case Format::Dot: PrintItemDot(std::cout, ViewItem(itemType, item)); break;
    case Format::Json: std::cout << brindle::ItemToJson(itemType, item); break;
    }
    return Finish(std::cout);
}

// A sound structure in the format asked for; title names it in a graph.
int PrintStructure(int structKind, int itemType, const void* root, Format format, const std::string& title) {
    if (format == Format::Json) {
        std::cout << brindle::StructToJson(structKind, itemType, root);
        return Finish(std::cout);
    }
    const auto view = ViewStructure(structKind, itemType, root);
    if (!view) return Failed; // the library accepted a type the viewer does not know
    if (format == Format::Text) {
        PrintStructureText(std::cout, *view);
    } else {
        PrintStructureDot(std::cout, *view, title);
    }
    return Finish(std::cout);
}

std::string CallOf(int structKind, int itemType, std::size_t count) {
    return "GetStruct" + std::to_string(structKind) + "(" + std::to_string(itemType) + ", " + std::to_string(count) +
           ")";
}

int Show(const ItemRequest& request, Format format, ListForCall& list) {
    const std::unique_ptr<void, ItemReleaser> item(
        GetItem(request.itemType, request.id ? request.id->c_str() : nullptr), ItemReleaser{request.itemType});
    list.Called(!item);
    if (!item) return LibraryFailed();
    if (!Sound(brindle::CheckItem(request.itemType, item.get()))) return Failed;
    return PrintItem(request.itemType, item.get(), format);
}

int Show(const StructRequest& request, Format format, ListForCall& list) {
    const std::unique_ptr<void, StructureReleaser> root(
        brindle::GetStruct(request.structKind, request.itemType, request.count),
        StructureReleaser{request.structKind, request.itemType});
    list.Called(!root);
    if (!root) return LibraryFailed();
    if (!Sound(brindle::CheckStruct(request.structKind, request.itemType, root.get(), request.count))) return Failed;
    return PrintStructure(request.structKind, request.itemType, root.get(), format,
                          CallOf(request.structKind, request.itemType, static_cast<std::size_t>(request.count)));
}

// What replay read and rebuilt, released however the program leaves.
struct ReplayedReleaser {
    int structKind;
    int itemType;
    void operator()(void* root) const noexcept { brindle::ReleaseReplayed({structKind, itemType, root}); }
};

// The whole of a saved file, or none after saying why.
std::optional<std::string> ReadSaved(const std::string& file) {
    const std::string name = QuotedText(file);
    auto opened = ListFile::Open(file);
    if (const auto* failure = std::get_if<ListOpenFailure>(&opened)) {
        const std::string regular = "not a regular file";
        std::cerr << "brindle: cannot read " << name << ": "
                  << (!failure->notRegular       ? failure->reason
                      : failure->what == regular ? regular
                                                 : failure->what + ", " + regular)
                  << '\n';
        return std::nullopt;
    }
    std::string text;
    if (const auto error = std::get<ListFile>(opened).Read([&](std::string_view piece) { text += piece; })) {
        std::cerr << "brindle: cannot read " << name << ": " << *error << '\n';
        return std::nullopt;
    }
    return text;
}

int Replay(const ReplayRequest& request, Format format) {
    const std::optional<std::string> text = ReadSaved(request.file);
    if (!text) return Failed;
    brindle::Replayed replayed{};
    try {
        replayed = brindle::FromJson(*text);
    } catch (const brindle::ReplayError& refused) {
        std::cerr << "brindle: " << QuotedText(request.file) << " is not a saved structure or item: " << refused.what()
                  << '\n';
        return Failed;
    }
    const std::unique_ptr<void, ReplayedReleaser> root(replayed.root,
                                                       ReplayedReleaser{replayed.structKind, replayed.itemType});
    const std::string source = "rebuilding " + QuotedText(request.file) + " gave";
    if (replayed.structKind == 0) {
        if (!Sound(brindle::CheckItem(replayed.itemType, root.get()), source)) return Failed;
        return PrintItem(replayed.itemType, root.get(), format);
    }
    const brindle::CheckReport report = brindle::CheckStruct(replayed.structKind, replayed.itemType, root.get());
    if (!Sound(report, source)) return Failed;
    const std::size_t count = brindle::CollectIds(replayed.structKind, replayed.itemType, root.get()).size();
    return PrintStructure(replayed.structKind, replayed.itemType, root.get(), format,
                          CallOf(replayed.structKind, replayed.itemType, count) + " replayed");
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
    if (const auto* replay = std::get_if<ReplayRequest>(&request.what)) return Replay(*replay, request.format);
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
