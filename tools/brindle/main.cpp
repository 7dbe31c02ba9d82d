// brindle: prints an item or a structure straight from the library, as text,
// a Graphviz graph or JSON, and releases it; or checks a colour list.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/check.hpp"
#include "brindle/release.hpp"

#include "arguments.h"
#include "color_check.h"
#include "color_report.h"
#include "color_source.h"
#include "dot_printer.h"
#include "escape.h"
#include "item_view.h"
#include "json_printer.h"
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

void* CallGetStruct(const StructRequest& request) {
    using Function = void* BRINDLE_CALL (*)(int, int);
    static constexpr Function functions[] = {GetStruct1, GetStruct2, GetStruct3, GetStruct4, GetStruct5};
    return functions[request.structKind - 1](request.itemType, request.count);
}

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

int Show(const ItemRequest& request, Format format) {
    const std::unique_ptr<void, ItemReleaser> item(
        GetItem(request.itemType, request.id ? request.id->c_str() : nullptr), ItemReleaser{request.itemType});
    if (!item || !Sound(brindle::CheckItem(request.itemType, item.get()))) return Failed;
    const ItemView view = ViewItem(request.itemType, item.get());
    switch (format) {
    case Format::Text: PrintItemText(std::cout, view); break;
    case Format::Dot: PrintItemDot(std::cout, view); break;
    case Format::Json: PrintItemJson(std::cout, view); break;
    }
    return Finish(std::cout);
}

int Show(const StructRequest& request, Format format) {
    const std::unique_ptr<void, StructureReleaser> root(CallGetStruct(request),
                                                        StructureReleaser{request.structKind, request.itemType});
    if (!root || !Sound(brindle::CheckStruct(request.structKind, request.itemType, root.get(), request.count))) {
        return Failed;
    }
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

int Show(const ColorsRequest&, const std::optional<ColorSource>& source) {
    const std::string name = source ? source->file.string() : "Colors.txt";
    const std::optional<std::string> content = source ? ReadWholeFile(source->file) : std::nullopt;
    if (!content) {
        std::cerr << "brindle: cannot read the colour list " << QuotedText(name) << '\n';
        return Failed;
    }
    const ColorListCheck check = CheckColorList(*content);
    PrintColorReport(std::cout, name, check);
    const int status = Finish(std::cout);
    return status == Printed && check.drawable == 0 ? Failed : status;
}

// Makes file the library's "Colors.txt"; false, after saying why, when it
// cannot.
bool PlaceForLibrary(const std::filesystem::path& file, std::optional<ColorsInCurrentDirectory>& placed) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        std::cerr << "brindle: there is no colour list " << QuotedText(file.string()) << '\n';
        return false;
    }
    try {
        placed.emplace(file);
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        std::cerr << "brindle: cannot hand the colour list to the library: " << failure.what() << '\n';
        return false;
    }
}

// Runs one request with the colour list it names (or the one found) as the
// library's "Colors.txt".
int Run(const Request& request) {
    const std::optional<ColorSource> source = FindColorSource(request.colorsFile);
    if (source && source->installedDefault) {
        std::cerr << "brindle: no Colors.txt in the current directory: using the installed list "
                  << QuotedText(source->file.string()) << '\n';
    }
    if (const auto* colors = std::get_if<ColorsRequest>(&request.what)) return Show(*colors, source);

    std::optional<ColorsInCurrentDirectory> placed;
    const bool elsewhere = request.colorsFile || (source && source->installedDefault);
    if (elsewhere && !PlaceForLibrary(source->file, placed)) return Failed;
    if (const auto* item = std::get_if<ItemRequest>(&request.what)) return Show(*item, request.format);
    return Show(std::get<StructRequest>(request.what), request.format);
}

} // namespace

int main(int argc, char** argv) {
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "brindle: " << error->message << "\n\n" << UsageText();
        return BadUsage;
    }
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::cout << UsageText();
        return Finish(std::cout);
    }
    return Run(std::get<Request>(parsed));
}
