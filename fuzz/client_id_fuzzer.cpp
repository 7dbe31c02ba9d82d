// Client identifiers of arbitrary bytes through GetItem: accepted exactly when
// they follow the identifier rule, copied exactly, the client's text never
// changed. The first byte picks the item type, the numbers just below and
// just above the types' range being illegal; the rest is the text, which
// ends at its first NUL as a C string does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "fuzz_support.h"
#include "support/structure_text.h"

using brindle::FirstItemType;
using brindle::LastItemType;
using brindle::fuzzing::Broken;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brindle::fuzzing::StartFuzzing();
    std::FILE* colors = std::fopen("Colors.txt", "wb");
    if (colors == nullptr || std::fputs("Alice Blue\n", colors) < 0 || std::fclose(colors) != 0) {
        Broken("cannot write Colors.txt");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int itemType = FirstItemType - 1 + data[0] % (LastItemType - FirstItemType + 3);
    const std::string client(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text = client;

    void* item = GetItem(itemType, text.c_str());
    const std::string output = brindle::fuzzing::TakeOutput();
    if (text != client) Broken("the client's text was changed");

    const std::string id(client.c_str()); // what the library sees
    const bool legalType = itemType >= FirstItemType && itemType <= LastItemType;
    if (!brindle::fuzzing::FollowsClientIdRule(id)) {
        if (item != nullptr || output != "Illegal item ID\n") Broken("accepted an identifier that breaks the rule");
    } else if (!legalType) {
        if (item != nullptr || output != "Illegal item type\n") Broken("accepted an illegal item type");
    } else {
        if (item == nullptr) Broken("rejected an identifier that follows the rule: " + output);
        if (!output.empty()) Broken("printed on success: " + output);
        const brindle::CheckReport report = brindle::CheckItem(itemType, item);
        if (!report) Broken(report.problem);
        if (brindle::testing::IdOf(itemType, item) != id) Broken("the identifier was not copied exactly");
    }
    brindle::ReleaseItem(itemType, item);
    return 0;
}
