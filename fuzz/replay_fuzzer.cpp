// Texts of arbitrary bytes through FromJson: refused with a ReplayError, or
// rebuilt into a sound structure or item that writes a text FromJson takes
// again and that gives itself once more; no crash and, under the fuzzer's
// leak check, nothing left behind either way. An accepted structure is
// then shrunk with a predicate that needs its first item, every candidate
// checked sound on the way.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "brindle/check.hpp"
#include "brindle/replay.hpp"
#include "fuzz_support.h"

using brindle::fuzzing::Broken;

namespace {

std::string ToJson(const brindle::Replayed& replayed) {
    return replayed.structKind == 0 ? brindle::ItemToJson(replayed.itemType, replayed.root)
                                    : brindle::StructToJson(replayed.structKind, replayed.itemType, replayed.root);
}

brindle::CheckReport Check(const brindle::Replayed& replayed) {
    return replayed.structKind == 0 ? brindle::CheckItem(replayed.itemType, replayed.root)
                                    : brindle::CheckStruct(replayed.structKind, replayed.itemType, replayed.root);
}

void Shrink(brindle::Replayed replayed) {
    const int kind = replayed.structKind, type = replayed.itemType;
    const std::string first = brindle::CollectIds(kind, type, replayed.root).front();
    replayed.root = brindle::ShrinkStruct(kind, type, replayed.root, [&](const void* candidate) {
        const brindle::CheckReport report = brindle::CheckStruct(kind, type, candidate);
        if (!report) Broken("shrinking gave an unsound structure: " + report.problem);
        const std::vector<std::string> ids = brindle::CollectIds(kind, type, candidate);
        return !ids.empty() && ids.front() == first;
    });
    if (brindle::CollectIds(kind, type, replayed.root) != std::vector<std::string>{first}) {
        Broken("shrinking did not leave the one item needed");
    }
    brindle::ReleaseReplayed(replayed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    brindle::Replayed replayed{};
    try {
        replayed = brindle::FromJson(text);
    } catch (const brindle::ReplayError&) {
        return 0;
    } catch (const std::exception& failure) {
        Broken(std::string("FromJson threw other than a ReplayError: ") + failure.what());
    }
    const brindle::CheckReport report = Check(replayed);
    if (!report) Broken("accepted a text and rebuilt something unsound: " + report.problem);
    const std::string written = ToJson(replayed);
    brindle::Replayed again{};
    try {
        again = brindle::FromJson(written);
    } catch (const brindle::ReplayError& refused) {
        Broken(std::string("refused its own text: ") + refused.what());
    }
    if (ToJson(again) != written) Broken("its own text did not come back");
    if (brindle::CollectIds(replayed.structKind, replayed.itemType, replayed.root) !=
        brindle::CollectIds(again.structKind, again.itemType, again.root)) {
        Broken("its own text gave other items");
    }
    brindle::ReleaseReplayed(again);
    if (replayed.structKind == 0) {
        brindle::ReleaseReplayed(replayed);
    } else {
        Shrink(replayed);
    }
    return 0;
}
