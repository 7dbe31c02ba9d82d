// The command line: what to ask the library for and how to print it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brindle::viewer {

enum class Format { Text, Dot, Json };

struct ItemRequest {
    int itemType = 0;
    std::optional<std::string> id; // none: the library draws one
};

struct StructRequest {
    int structKind = 0; // 1 to 5: which of GetStruct1 ... GetStruct5
    int itemType = 0;
    int count = 0;
};

// A structure or an item saved in its JSON form, rebuilt and checked.
struct ReplayRequest {
    std::string file;
};

// A check of a colour list; the library is called only to find the largest
// structure it builds from the list, in a child process that holds the whole
// list, unless that is skipped.
struct ColorsRequest {
    bool askLibrary = true;
};

struct Request {
    std::variant<ItemRequest, StructRequest, ColorsRequest, ReplayRequest> what;
    Format format = Format::Text;
    std::optional<std::string> colorsFile; // none: the usual search
};

struct HelpRequest {};
struct VersionRequest {};

struct UsageError {
    std::string message;
};

using ParsedArguments = std::variant<Request, HelpRequest, VersionRequest, UsageError>;

// Parses the arguments after the program name. Numbers must be whole decimal
// numbers within int's range; item types and counts the library rejects are
// passed on for it to report.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

} // namespace brindle::viewer
