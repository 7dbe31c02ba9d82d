// Keeping a failure and shrinking it: a client's function that counts the
// items of a kind 4 structure (DoubleGroupNode chain, LetterNode chains,
// item chains) of Item5 records has a fault that only some structures show.
// The program draws structures until one shows it, saves that one as JSON,
// rebuilds it from the file as a regression test would (it fails every
// time), and shrinks it to the fewest items that still show the fault.
#include <brindle.h>
#include <brindle/check.hpp>
#include <brindle/release.hpp>
#include <brindle/replay.hpp>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The code under test. Its fault: it counts one item per item chain, as if
// no two items ever shared both initials.
std::size_t CountItems(const DoubleGroupNode* root) {
    std::size_t count = 0;
    for (const DoubleGroupNode* group = root; group != nullptr; group = group->Next) {
        for (const LetterNode* letters = group->Letters; letters != nullptr; letters = letters->Next) {
            if (letters->Items != nullptr) ++count;
        }
    }
    return count;
}

// The property a test checks: the count is the number of items there are.
bool CountIsRight(const void* root) {
    return CountItems(static_cast<const DoubleGroupNode*>(root)) == brindle::CollectIds(4, 5, root).size();
}

std::string ReadFile(const char* name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main() {
    // The test as it runs every day: each run draws other structures, and
    // only some of them show the fault.
    bool saved = false;
    for (int round = 0; round < 100 && !saved; ++round) {
        auto* root = static_cast<DoubleGroupNode*>(GetStruct4(5, 40));
        if (root == nullptr) return 1; // the library has printed why
        if (!CountIsRight(root)) {
            std::ofstream("count-failure.json") << brindle::StructToJson(4, 5, root);
            saved = true;
        }
        brindle::ReleaseStruct4<Item5>(root);
    }
    if (!saved) {
        std::cout << "no structure showed the fault: this colour list gives few items with the same initials\n";
        return 1;
    }

    // The regression test: the kept structure, rebuilt exactly, fails every
    // time. A refused file would throw a brindle::ReplayError naming the line.
    const brindle::Replayed kept = brindle::FromJson(ReadFile("count-failure.json"));
    std::cout << "the kept structure: " << brindle::CollectIds(kept.structKind, kept.itemType, kept.root).size()
              << " items, counted as " << CountItems(static_cast<const DoubleGroupNode*>(kept.root)) << '\n';

    // The fewest items that still show the fault, kept beside it.
    void* smallest = brindle::ShrinkStruct(kept.structKind, kept.itemType, kept.root,
                                           [](const void* root) { return !CountIsRight(root); });
    std::ofstream("count-failure-smallest.json") << brindle::StructToJson(kept.structKind, kept.itemType, smallest);
    const std::vector<std::string> smallestIds = brindle::CollectIds(kept.structKind, kept.itemType, smallest);
    std::cout << "the smallest failing structure: " << smallestIds.size() << " items:";
    for (const std::string& id : smallestIds) std::cout << " \"" << id << '"';
    std::cout << '\n';
    brindle::ReleaseStruct4<Item5>(static_cast<DoubleGroupNode*>(smallest));
    return 0;
}
