#include "arguments.h"

#include <charconv>
#include <system_error>

namespace brindle::viewer {
namespace {

std::optional<Format> FormatNamed(const std::string& name) {
    if (name == "text") return Format::Text;
    if (name == "dot") return Format::Dot;
    if (name == "json") return Format::Json;
    return std::nullopt;
}

// An optional minus sign and decimal digits, nothing else, within int.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

class Parser {
public:
    // Takes out the --format option wherever it stands; the rest are the
    // positional arguments.
    std::optional<UsageError> Split(const std::vector<std::string>& arguments) {
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const std::string& argument = arguments[k];
            if (argument == "--help" || argument == "-h") {
                help_ = true;
            } else if (argument == "--format" || argument.rfind("--format=", 0) == 0) {
                if (format_) return UsageError{"--format given twice"};
                std::string name;
                if (argument == "--format") {
                    if (k + 1 == arguments.size()) return UsageError{"--format needs text, dot or json"};
                    name = arguments[++k];
                } else {
                    name = argument.substr(9);
                }
                format_ = FormatNamed(name);
                if (!format_) return UsageError{"unknown format \"" + name + "\" (use text, dot or json)"};
            } else if (argument.rfind("--", 0) == 0) {
                return UsageError{"unknown option " + argument};
            } else {
                positional_.push_back(argument);
            }
        }
        return std::nullopt;
    }

    ParsedArguments Parse() {
        if (help_) return HelpRequest{};
        if (positional_.empty()) return UsageError{"missing command (item or struct)"};
        const std::string& command = positional_.front();
        if (command == "item") return ParseItem();
        if (command == "struct") return ParseStruct();
        return UsageError{"unknown command \"" + command + "\""};
    }

private:
    ParsedArguments ParseItem() {
        if (positional_.size() < 2) return UsageError{"item needs TYPE"};
        if (positional_.size() > 3) return UsageError{"item takes TYPE and at most one ID (quote a two-word ID)"};
        ItemRequest item;
        if (!Number(1, "TYPE", item.itemType)) return *error_;
        if (positional_.size() == 3) item.id = positional_[2];
        return Request{item, format_.value_or(Format::Text)};
    }

    ParsedArguments ParseStruct() {
        if (positional_.size() != 4) return UsageError{"struct needs KIND, TYPE and COUNT"};
        StructRequest request;
        if (!Number(1, "KIND", request.structKind) || !Number(2, "TYPE", request.itemType) ||
            !Number(3, "COUNT", request.count)) {
            return *error_;
        }
        // The kind picks which function to call; there is none for other kinds.
        if (request.structKind < 1 || request.structKind > 5) return UsageError{"KIND must be 1 to 5"};
        return Request{request, format_.value_or(Format::Text)};
    }

    bool Number(std::size_t at, const char* name, int& value) {
        const std::optional<int> number = WholeNumber(positional_[at]);
        if (!number) {
            error_ = UsageError{std::string(name) + " must be a whole number, not \"" + positional_[at] + "\""};
            return false;
        }
        value = *number;
        return true;
    }

    std::vector<std::string> positional_;
    std::optional<Format> format_;
    bool help_ = false;
    std::optional<UsageError> error_;
};

} // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    Parser parser;
    if (auto error = parser.Split(arguments)) return *error;
    return parser.Parse();
}

std::string UsageText() {
    return "usage: brindle item TYPE [ID] [--format text|dot|json]\n"
           "       brindle struct KIND TYPE COUNT [--format text|dot|json]\n"
           "\n"
           "Prints what the library hands out: one item of TYPE (1 to 10) with the\n"
           "identifier ID (two words, quoted) or a drawn one, or the structure of KIND\n"
           "(1 to 5, from GetStruct1 ... GetStruct5) holding COUNT (1 to 100) items of\n"
           "TYPE. The library reads \"Colors.txt\" from the current directory.\n"
           "\n"
           "Formats: text (an indented tree, the default), dot (a Graphviz graph, e.g.\n"
           "for dot -Tsvg), json.\n"
           "\n"
           "Exit status: 0 printed; 1 the library returned null (it printed why on\n"
           "standard output) or the output could not be written; 2 bad usage.\n";
}

} // namespace brindle::viewer
