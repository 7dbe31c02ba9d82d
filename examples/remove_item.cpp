// A client's own structure code, checked: asks for a structure of kind 4
// (DoubleGroupNode chain, LetterNode chains, item chains) of ten Item5
// records, removes one item with its own function, unlinking the nodes that
// become empty, and asks brindle::CheckStruct4 whether the structure is
// still sound.
#include <brindle.h>
#include <brindle/check.hpp>
#include <brindle/release.hpp>

#include <cstring>
#include <iostream>
#include <string>

namespace {

// Unlinks the node from its chain, keeping Prior the mirror of Next. Returns
// the chain's head.
DoubleGroupNode* Unlink(DoubleGroupNode* head, DoubleGroupNode* node) {
    if (node->Next != nullptr) node->Next->Prior = node->Prior;
    if (node->Prior == nullptr) return node->Next;
    node->Prior->Next = node->Next;
    return head;
}

// Removes and releases the item with this Id, with its LetterNode and
// DoubleGroupNode when they become empty. Returns the structure's root.
DoubleGroupNode* RemoveItem(DoubleGroupNode* root, const char* id) {
    const char* space = std::strchr(id, ' ');
    if (space == nullptr) return root;
    for (DoubleGroupNode* group = root; group != nullptr; group = group->Next) {
        if (group->Letter != id[0]) continue;
        for (LetterNode** letters = &group->Letters; *letters != nullptr; letters = &(*letters)->Next) {
            if ((*letters)->Letter != space[1]) continue;
            Item5* previous = nullptr;
            for (auto* item = static_cast<Item5*>((*letters)->Items); item != nullptr;
                 previous = item, item = item->Next) {
                if (std::strcmp(item->Id, id) != 0) continue;
                if (previous == nullptr) {
                    (*letters)->Items = item->Next;
                } else {
                    previous->Next = item->Next;
                }
                brindle::ReleaseItem(item);
                if ((*letters)->Items == nullptr) {
                    LetterNode* empty = *letters;
                    *letters = empty->Next;
                    delete empty;
                }
                if (group->Letters == nullptr) {
                    root = Unlink(root, group);
                    delete group;
                }
                return root;
            }
        }
    }
    return root;
}

} // namespace

int main() {
    auto* root = static_cast<DoubleGroupNode*>(GetStruct4(5, 10));
    if (root == nullptr) return 1; // the library has printed why

    // An item alone under a DoubleGroupNode after the first, if there is
    // one, so that both its nodes go with it and Prior must be mended; else
    // the first item.
    const Item5* chosen = static_cast<Item5*>(root->Letters->Items);
    for (const DoubleGroupNode* group = root->Next; group != nullptr; group = group->Next) {
        const auto* item = static_cast<const Item5*>(group->Letters->Items);
        if (group->Letters->Next == nullptr && item->Next == nullptr) {
            chosen = item;
            break;
        }
    }
    const std::string id = chosen->Id;
    root = RemoveItem(root, id.c_str());

    const brindle::CheckReport report = brindle::CheckStruct4<Item5>(root, 9);
    std::cout << "removed \"" << id << "\": " << (report ? "the structure is sound" : report.problem) << '\n';
    const bool gone = brindle::CollectIds(4, 5, root).size() == 9;

    brindle::ReleaseStruct4<Item5>(root);
    return report && gone ? 0 : 1;
}
