// Arbitrary "Colors.txt" contents, then draws and structures of every kind:
// every call either hands out something whole, made of names of the list, or
// prints exactly one line and returns null. The first byte picks the
// structure kind and its item type, the second its size (1 to 100); the rest
// is the file. One structure an input keeps the slowest inputs (a list of a
// few names listed again and again, so that most draws are rejected as
// duplicates) well within a second.
//
// The pool loads once per process, so each input starts the library afresh
// through its internals: an empty pool, not initialised, the name engine at
// its first draw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "core/failure.h"
#include "core/process_state.h"
#include "fuzz_support.h"
#include "support/structure_text.h"

namespace {

using brindle::FirstItemType;
using brindle::FirstStructKind;
using brindle::LastItemType;
using brindle::LastStructKind;
using brindle::MaxItemCount;
using brindle::MinItemCount;
using brindle::fuzzing::Broken;
using brindle::fuzzing::IsDrawableName;

// The names a reader of the file must find, each line cut as the library
// documents: a UTF-8 byte-order mark at the very start of the file skipped,
// then at a line feed, without a carriage return right before it (unless the
// line is too long to keep it), up to the first NUL, at most 1023
// characters, empty ones skipped.
std::vector<std::string> ExpectedNames(const std::string& file) {
    std::vector<std::string> names;
    std::size_t start = file.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        std::string line = file.substr(start, end - start);
        start = end + 1;
        if (line.size() <= 1024 && !line.empty() && line.back() == '\r') line.pop_back();
        line = line.c_str();
        if (line.size() > 1023) line.resize(1023);
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

struct Expectation {
    std::vector<std::string> drawable;
    std::size_t distinct;
};

Expectation Expect(const std::vector<std::string>& names) {
    Expectation expected{{}, 0};
    for (const std::string& name : names) {
        if (IsDrawableName(name)) expected.drawable.push_back(name);
    }
    expected.distinct = std::set<std::string>(expected.drawable.begin(), expected.drawable.end()).size();
    return expected;
}

void WriteColors(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen("Colors.txt", "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        Broken("cannot write Colors.txt");
    }
}

void RestartLibrary() {
    brindle::lib::ColorPool = brindle::lib::NamePool();
    brindle::lib::Initialised = false;
    brindle::lib::NameEngine.seed(std::mt19937::default_seed);
}

void ExpectPool(const std::vector<std::string>& names, const Expectation& expected) {
    if (brindle::lib::ColorPool.size() != names.size()) Broken("the pool does not hold every name of the file");
    if (brindle::lib::ColorPool.DrawableCount() != expected.drawable.size()) Broken("wrong drawable names");
    for (std::size_t k = 0; k < expected.drawable.size(); ++k) {
        if (brindle::lib::ColorPool.Drawable(k) != expected.drawable[k])
            Broken("a drawable name differs from the file");
    }
}

void ExpectOneLine(const std::string& output, const char* message) {
    if (output != std::string(message) + "\n")
        Broken("expected the one line '" + std::string(message) + "', got '" + output + "'");
}

void ExpectIdsOfList(const std::vector<std::string>& ids, const Expectation& expected) {
    const std::set<std::string> drawable(expected.drawable.begin(), expected.drawable.end());
    for (const std::string& id : ids) {
        if (drawable.count(id) == 0) Broken("an identifier not drawn from the list: " + id);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brindle::fuzzing::StartFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int kinds = LastStructKind - FirstStructKind + 1;
    const int kind = FirstStructKind + data[0] % kinds;
    const int structType = FirstItemType + data[0] / kinds % (LastItemType - FirstItemType + 1);
    const int nItems = MinItemCount + data[1] % (MaxItemCount - MinItemCount + 1);
    const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    WriteColors(data + 2, size - 2);
    RestartLibrary();

    const std::vector<std::string> names = ExpectedNames(file);
    const Expectation expected = Expect(names);

    for (int type = FirstItemType; type <= LastItemType; ++type) {
        void* item = GetItem(type, nullptr);
        const std::string output = brindle::fuzzing::TakeOutput();
        if (type == FirstItemType) ExpectPool(names, expected);
        if (expected.drawable.empty()) {
            if (item != nullptr) Broken("drew an item from a list without a drawable name");
            ExpectOneLine(output, brindle::lib::message::NoDrawableId);
            continue;
        }
        if (item == nullptr || !output.empty()) Broken("no item from a list with drawable names: " + output);
        const brindle::CheckReport report = brindle::CheckItem(type, item);
        if (!report) Broken(report.problem);
        ExpectIdsOfList({brindle::testing::IdOf(type, item)}, expected);
        brindle::ReleaseItem(type, item);
    }

    void* root = brindle::GetStruct(kind, structType, nItems);
    const std::string output = brindle::fuzzing::TakeOutput();
    if (expected.drawable.empty()) {
        if (root != nullptr) Broken("built a structure from a list without a drawable name");
        ExpectOneLine(output, brindle::lib::message::NoDrawableId);
    } else if (expected.distinct < static_cast<std::size_t>(nItems)) {
        if (root != nullptr) Broken("built a structure from too few different names");
        ExpectOneLine(output, brindle::lib::message::TooFewDistinctIds);
    } else if (root == nullptr) {
        // Possible, if unlikely, when a few names fill most of the list.
        ExpectOneLine(output, brindle::lib::message::TooManyDuplicates);
    } else {
        if (!output.empty()) Broken("printed on success: " + output);
        const brindle::CheckReport report = brindle::CheckStruct(kind, structType, root, nItems);
        if (!report) Broken(report.problem);
        ExpectIdsOfList(brindle::CollectIds(kind, structType, root), expected);
        brindle::ReleaseStruct(kind, structType, root);
    }
    return 0;
}
