// What README.txt tells a Windows user about saving "Colors.txt": a list
// saved by Notepad as UTF-8 (with its byte-order mark) or ANSI gives its
// names, one saved as "Unicode" (UTF-16 with its byte-order mark) gives
// none. One list per process, as the library reads its list once:
//   colour_list_encoding utf-8 | ansi | unicode
#include <cstring>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "capture.h"
#include "checks.h"
#include "scratch_dir.h"

namespace brindle::client_test {
namespace {

// An ASCII text in UTF-16, little-endian, after its byte-order mark, as
// Notepad saves "Unicode".
std::string Utf16(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// What Notepad writes before a text it saves as UTF-8.
const std::string Utf8ByteOrderMark = "\xEF\xBB\xBF";

struct Case {
    const char* name;
    std::string list;
    const char* id;     // the one identifier drawn, or null for none
    const char* output; // what the call prints
};

const Case Cases[] = {
    {"utf-8", Utf8ByteOrderMark + "Brick Red\r\n", "Brick Red", ""},
    {"ansi", "Caf\xE9 Noir\r\n", "Caf\xE9 Noir", ""},
    {"unicode", Utf16("Brick Red\r\n"), nullptr, "No two-word name with capital initials in \"Colors.txt\"\n"},
};

void Run(const Case& test, Checks& checks) {
    ScratchDir folder(std::string("colour-list-") + test.name);
    WriteColors(test.list);
    const Outcome outcome = Capture([] { return GetItem(1, nullptr); });
    auto* item = static_cast<Item1*>(outcome.result);
    checks.That(outcome.output == test.output, "printed '" + outcome.output + "', not '" + test.output + "'");
    if (test.id == nullptr) {
        checks.That(item == nullptr, "an item drawn from a list saved as UTF-16");
    } else if (checks.That(item != nullptr, "no item drawn")) {
        checks.That(std::strcmp(item->Id, test.id) == 0, std::string("drew '") + item->Id + "', not '" + test.id + "'");
    }
    ReleaseItem(item);
}

} // namespace
} // namespace brindle::client_test

int main(int argc, char** argv) {
    using namespace brindle::client_test;
    Checks checks;
    const std::string name = argc == 2 ? argv[1] : "";
    bool known = false;
    for (const Case& test : Cases) {
        if (name == test.name) {
            known = true;
            Run(test, checks);
        }
    }
    checks.That(known, "usage: colour_list_encoding utf-8 | ansi | unicode");
    return checks.Finish("Colors.txt saved as " + name);
}
