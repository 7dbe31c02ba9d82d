// Asks the library for a structure of kind 1 (GroupNode chain, LetterNode
// chains, item chains) of ten Item5 records, prints every item, and releases
// the structure.
#include <brindle.h>
#include <brindle/release.hpp>

#include <iostream>

int main() {
    auto* root = static_cast<GroupNode*>(GetStruct1(5, 10));
    if (root == nullptr) return 1; // the library has printed why

    int count = 0;
    for (const GroupNode* group = root; group != nullptr; group = group->Next) {
        for (const LetterNode* letters = group->Letters; letters != nullptr; letters = letters->Next) {
            for (auto* item = static_cast<const Item5*>(letters->Items); item != nullptr; item = item->Next) {
                const NumDate& date = *item->Calendar;
                std::cout << group->Letter << letters->Letter << "  " << item->Id << "  code " << item->Code << "  "
                          << date.Day << '.' << date.Month << '.' << date.Year << '\n';
                ++count;
            }
        }
    }
    std::cout << count << " items\n";

    brindle::ReleaseStruct1<Item5>(root);
    return count == 10 ? 0 : 1;
}
