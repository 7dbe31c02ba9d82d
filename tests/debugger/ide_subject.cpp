// The program the IDE tests stop in, built without optimisation and with -g:
// at the line marked below it holds one of each part an IDE shows as its
// own variables, and has written into the file its argument names what each
// part's value must show, one part a line:
//     PART <tab> EXPRESSION <tab> LINE
// PART is the path an IDE opens to reach it (lone, chain/[1], table/[C]),
// EXPRESSION the same part as an expression, and LINE the viewer's line for
// it (for a pointer, what it points at; "null" for a null pointer). A
// pointer to a node shows the node's line and the Id of the first item
// below it.
#include <fstream>
#include <string>

#include "brindle.h"
#include "brindle/release.hpp"
#include "escape.h"
#include "item_text.h"
#include "item_view.h"
#include "structure_view.h"

// Where the tests stop: a call, so that its line has code of its own.
extern "C" __attribute__((noinline)) void BrindleIdeStop(const void* part) { asm volatile("" : : "r"(part)); }

namespace {

using namespace brindle::viewer;

std::ofstream expected;

void Part(const std::string& part, const std::string& expression, const std::string& line) {
    expected << part << '\t' << expression << '\t' << line << '\n';
}

// A node's pointer line: "GroupNode B, first item "Blue Lagoon"".
std::string NodeLine(const std::string& record, char letter, const SecondLevel& below) {
    return record + ' ' + letter + ", first item " + QuotedText(below.items.front().id);
}

std::string SlotsUsed(const std::string& table, std::size_t used) {
    return table + ", " + std::to_string(used) + " of 26 slots used";
}

// Items linked into one chain, each drawn afresh.
template <class ItemT>
ItemT* Chain(int type, int length) {
    ItemT* head = nullptr;
    for (int k = 0; k < length; ++k) {
        auto* item = static_cast<ItemT*>(GetItem(type, nullptr));
        item->Next = head;
        head = item;
    }
    return head;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    expected.open(argv[1]);

    auto* lone = static_cast<Item3*>(GetItem(3, nullptr));
    const ItemView loneView = ViewItem(3, lone);
    Part("lone", "lone", ItemLine(loneView));
    Part("lone/Clock", "lone->Clock", ThirdFieldText(loneView.third));
    Part("lone/Next", "lone->Next", "null");

    auto* chain = Chain<Item9>(9, 3);
    Part("chain", "chain", ItemLine(ViewItem(9, chain)));
    Part("chain/Calendar", "chain->Calendar", ThirdFieldText(ViewItem(9, chain).third).substr(3));
    Part("chain/Next", "chain->Next", ItemLine(ViewItem(9, chain->Next)));
    Part("chain/[1]", "chain->Next", ItemLine(ViewItem(9, chain->Next)));
    Part("chain/[2]", "chain->Next->Next", ItemLine(ViewItem(9, chain->Next->Next)));
    Part("chain/[1]/Next", "chain->Next->Next", ItemLine(ViewItem(9, chain->Next->Next)));

    auto* group = static_cast<GroupNode*>(GetStruct1(5, 12));
    const StructureView groups = *ViewStructure(1, 5, group);
    Part("group", "group", NodeLine("GroupNode", group->Letter, groups.first[0].below[0]));
    Part("group/Letter", "group->Letter", std::string{'\'', group->Letter, '\''});
    Part("group/Letters", "group->Letters", NodeLine("LetterNode", group->Letters->Letter, groups.first[0].below[0]));
    Part("group/Next", "group->Next",
         group->Next == nullptr ? "null" : NodeLine("GroupNode", group->Next->Letter, groups.first[1].below[0]));

    auto* tableNode = static_cast<TableNode*>(GetStruct2(6, 12));
    const StructureView tables = *ViewStructure(2, 6, tableNode);
    Part("tableNode", "tableNode", NodeLine("TableNode", tableNode->Letter, tables.first[0].below[0]));
    Part("tableNode/Table", "(ItemTable*)tableNode->Table", SlotsUsed("ItemTable", tables.first[0].below.size()));

    LetterTable* table = static_cast<LetterTable*>(GetStruct3(2, 12));
    const StructureView slots = *ViewStructure(3, 2, table);
    Part("table", "table", SlotsUsed("LetterTable", slots.first.size()));
    for (const FirstLevel& slot : slots.first) {
        const LetterNode* node = (*table)[LetterSlot(slot.letter)];
        Part(std::string("table/[") + slot.letter + ']', "(*table)[" + std::to_string(LetterSlot(slot.letter)) + ']',
             NodeLine("LetterNode", node->Letter, slot.below[0]));
    }

    Item7* none = nullptr;
    Part("none", "none", "null");

    // As long as a structure's chains get: opening it must cost one level.
    auto* longChain = Chain<Item3>(3, 100);
    Part("longChain", "longChain", ItemLine(ViewItem(3, longChain)));
    expected.close();

    BrindleIdeStop(none); // The tests stop here.

    brindle::ReleaseItemChain(longChain);
    brindle::ReleaseStruct3<Item2>(*table);
    brindle::ReleaseStruct2<Item6>(tableNode);
    brindle::ReleaseStruct1<Item5>(group);
    brindle::ReleaseItemChain(chain);
    brindle::ReleaseItem(lone);
    return expected ? 0 : 1;
}
