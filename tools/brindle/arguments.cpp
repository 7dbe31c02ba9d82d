/*
 * Turns the program's arguments into a request, a call for help or the version, or a usage error.
 * The work goes in two passes over one Parser: Split takes out the options and keeps the other
 * arguments in order, then Parse picks a command by the first of those and checks the rest against
 * it. Options are therefore accepted before or after the command, and whether an option suits the
 * command is decided in the second pass. Errors travel as values, and the first one found is the
 * one returned.
 */
#include "arguments.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <system_error>

#include "brindle/struct_kinds.hpp"

#include "help_text.h"

namespace brindle::viewer {
namespace {

// The match is exact and case-sensitive; no value means the name is unknown, which Split reports.
std::optional<Format> FormatNamed(const std::string& name) {
    if (name == "text") return Format::Text;
    if (name == "dot") return Format::Dot;
    if (name == "json") return Format::Json;
    return std::nullopt;
}

// A dash followed by anything but a digit: -1 is a number, -x an option.
bool LooksLikeOption(const std::string& argument) {
    // A lone "-" is too short to count and stays positional. The cast is needed because isdigit is
    // undefined for negative char values.
    return argument.size() > 1 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

// Holds the state of one command line. Split must run before Parse, and once per object, since the
// fields it fills are not reset.
class Parser {
public:
    // Takes out the options wherever they stand; the rest are the positional
    // arguments.
    std::optional<UsageError> Split(const std::vector<std::string>& arguments) {
        // OptionValue may advance k past a value it consumed. The reference argument stays bound
        // to the option itself, so later tests in the same turn still see the option.
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const std::string& argument = arguments[k];
            std::optional<std::string> value;
            if (argument == "--") {
                // Everything after it is positional, such as an ID that starts with a dash.
                positional_.insert(positional_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                   arguments.end());
                break;
            }
            if (argument == "--help" || argument == "-h") {
                help_ = true;
            } else if (argument == "--version") {
                version_ = true;
            } else if (OptionValue(arguments, k, "--format", value)) {
                // An absent value and an empty one differ here: "--format" at the end of the line
                // gets this message, while "--format=" goes on and is reported as an unknown
                // format.
                if (!value) return UsageError{"--format needs text, dot or json"};
                // A repeat is refused even when both values agree. The test must come before
                // format_ is assigned.
                if (format_) return UsageError{"--format given twice"};
                format_ = FormatNamed(*value);
                if (!format_) return UsageError{"unknown format \"" + *value + "\" (use text, dot or json)"};
            } else if (argument == "--no-build") {
                noBuild_ = true;
            } else if (OptionValue(arguments, k, "--colors", value)) {
                if (!value || value->empty()) return UsageError{"--colors needs a FILE"};
                if (colorsFile_) return UsageError{"--colors given twice"};
                colorsFile_ = value;
            } else if (LooksLikeOption(argument)) {
                return UsageError{"unknown option " + argument};
            } else {
                // Negative numbers arrive here too, so "item -1" passes the -1 on as TYPE.
                positional_.push_back(argument);
            }
        }
        return std::nullopt;
    }

    ParsedArguments Parse() {
        // Help wins over version, and both win over a missing or wrong command. Errors from Split
        // come earlier still, so "--help --other" is a usage error.
        if (help_) return HelpRequest{};
        if (version_) return VersionRequest{};
        if (positional_.empty()) return UsageError{"missing command (item, struct, replay or colors)"};
        const std::string& command = positional_.front();
        if (noBuild_ && command != "colors") return UsageError{"--no-build is for colors, not " + command};
        if (command == "item") return ParseItem();
        if (command == "struct") return ParseStruct();
        if (command == "colors") return ParseColors();
        if (command == "replay") return ParseReplay();
        return UsageError{"unknown command \"" + command + "\""};
    }

private:
    // Whether arguments[k] is the option name, as "NAME VALUE" or
    // "NAME=VALUE"; value is left empty when the value is missing.
    static bool OptionValue(const std::vector<std::string>& arguments, std::size_t& k, const std::string& name,
                            std::optional<std::string>& value) {
        const std::string& argument = arguments[k];
        if (argument == name) {
            // The next argument is taken whatever it looks like: "--format --help" makes "--help"
            // the format's value. Moving k keeps Split from reading it again as an argument of its
            // own.
            if (k + 1 < arguments.size()) value = arguments[++k];
            return true;
        }
        // The equals sign is part of the prefix, so "--formats" does not match "--format". For
        // "--format=dot" the value starts at index 8 + 1 = 9, giving "dot".
        if (argument.rfind(name + "=", 0) == 0) {
            value = argument.substr(name.size() + 1);
            return true;
        }
        return false;
    }

    // Adds the options shared by the commands; without --format the output is text.
    Request Make(decltype(Request::what) what) const {
        return Request{std::move(what), format_.value_or(Format::Text), colorsFile_};
    }

    ParsedArguments ParseItem() {
        if (positional_.size() < 2) return UsageError{"item needs TYPE"};
        if (positional_.size() > 3) return UsageError{"item takes TYPE and at most one ID (quote a two-word ID)"};
        ItemRequest item;
        // Number fills error_ whenever it returns false, so the dereference is valid.
        if (!Number(1, "TYPE", item.itemType)) return *error_;
        if (positional_.size() == 3) item.id = positional_[2];
        return Make(item);
    }

    ParsedArguments ParseStruct() {
        if (positional_.size() != 4) return UsageError{"struct needs KIND, TYPE and COUNT"};
        StructRequest request;
        // The tests stop at the first failure, so with several bad numbers the leftmost is
        // reported.
        if (!Number(1, "KIND", request.structKind) || !Number(2, "TYPE", request.itemType) ||
            !Number(3, "COUNT", request.count)) {
            return *error_;
        }
        // The kind picks which function to call; there is none for other kinds.
        if (request.structKind < FirstStructKind || request.structKind > LastStructKind)
            return UsageError{"KIND must be " + NumberRange(FirstStructKind, LastStructKind)};
        return Make(request);
    }

    ParsedArguments ParseColors() {
        if (positional_.size() > 2) return UsageError{"colors takes at most one FILE"};
        if (format_) return UsageError{"--format is for item, struct and replay, not colors"};
        if (positional_.size() == 2) {
            if (colorsFile_) return UsageError{"colors takes its FILE once (as FILE or --colors FILE)"};
            // Both spellings end in the same field, which Make then copies into the request, so
            // this must happen before the call to Make.
            colorsFile_ = positional_[1];
        }
        return Make(ColorsRequest{!noBuild_});
    }

    // A saved structure needs no colour list: nothing is drawn.
    ParsedArguments ParseReplay() {
        if (positional_.size() != 2) return UsageError{"replay needs one FILE"};
        if (colorsFile_) return UsageError{"--colors is for item, struct and colors, not replay"};
        return Make(ReplayRequest{positional_[1]});
    }

    // An optional minus sign and decimal digits, nothing else, within int.
    bool Number(std::size_t at, const char* name, int& value) {
        const std::string& text = positional_[at];
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars moves stop past all the digits even when the value does not fit. So
        // 99999999999 is reported as out of range, while 99999999999x leaves stop short of the end
        // and is reported below as not a whole number.
        if (!text.empty() && stop == end && error == std::errc::result_out_of_range) {
            error_ = UsageError{std::string(name) + " " + text + " is out of range (-2147483648 to 2147483647)"};
            return false;
        }
        // Also catches a leading plus sign or space, which from_chars does not accept, and
        // trailing text as in "12x", where the parse itself succeeds.
        if (text.empty() || error != std::errc() || stop != end) {
            error_ = UsageError{std::string(name) + " must be a whole number, not \"" + text + "\""};
            return false;
        }
        return true;
    }

    // The command is at index 0, so its own arguments start at index 1.
    std::vector<std::string> positional_;
    std::optional<Format> format_;
    std::optional<std::string> colorsFile_;
    bool help_ = false;
    bool version_ = false;
    bool noBuild_ = false;
    // Set by Number just before it returns false.
    std::optional<UsageError> error_;
};

} // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    Parser parser;
    if (auto error = parser.Split(arguments)) return *error;
    return parser.Parse();
}

} // namespace brindle::viewer
