// The program the debugger views are tried on. At each call of
// BrindleInspect the debugger runs one command on root: "show" is
// `brindle show ARGUMENT`, "print" prints the expression ARGUMENT, and
// "broken" is `brindle show ARGUMENT` on a structure damaged on purpose.
// Before each call the program writes into the file named by its argument
// what the viewer prints for the same data: "== ACTION ARGUMENT", then the
// expected text (for "broken", the start of the line the print must end on).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "brindle.h"
#include "brindle/item_types.hpp"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"
#include "item_text.h"
#include "item_view.h"
#include "structure_view.h"
#include "text_printer.h"

// A LetterTable to print through: its type is taken from the variable, as
// a cast to the type's name can be ambiguous to lldb.
LetterTable* letterTable = nullptr;

extern "C" __attribute__((noinline)) void BrindleInspect(const char* action, const char* argument, void* root) {
    // Something the optimiser cannot drop, so that the call stays.
    asm volatile("" : : "r"(action), "r"(argument), "r"(root) : "memory");
}

namespace {

using namespace brindle::viewer;

std::ofstream expected;

void Inspect(const std::string& action, const std::string& argument, const std::string& text, void* root) {
    expected << "== " << action << ' ' << argument << '\n' << text << '\n';
    expected.flush();
    BrindleInspect(action.c_str(), argument.c_str(), root);
}

std::string Show(int kind, int type, const void* root) {
    std::ostringstream text;
    PrintStructureText(text, *ViewStructure(kind, type, root));
    std::string lines = text.str();
    return lines.substr(0, lines.size() - 1);
}

std::string Cast(int type) { return "((Item" + std::to_string(type) + "*)root)"; }

// Every item type: the item's line; its third field's sub-record alone; and
// a chain of two, the second shown below the first.
void Items() {
    for (int type = brindle::FirstItemType; type <= brindle::LastItemType; ++type) {
        void* item = GetItem(type, nullptr);
        const ItemView view = ViewItem(type, item);
        Inspect("print", "*" + Cast(type), ItemLine(view), item);
        if (!view.third.record.empty()) {
            const bool owned = view.third.holding == Holding::Owned;
            const std::string field = Cast(type) + "->" + view.third.name;
            Inspect("print", owned ? "*" + field : field, ThirdFieldText(view.third).substr(owned ? 3 : 0), item);
        }
        void* second = GetItem(type, "Alice Blue");
        brindle::VisitItemType(type, [&](auto tag) {
            using ItemT = typename decltype(tag)::type;
            static_cast<ItemT*>(item)->Next = static_cast<ItemT*>(second);
            Inspect("print", "*" + Cast(type), ItemLine(view) + "\n[1] " + ItemLine(ViewItem(type, second)), item);
            static_cast<ItemT*>(item)->Next = nullptr;
        });
        brindle::ReleaseItem(type, second);
        brindle::ReleaseItem(type, item);
    }
    // A chain that leads back to its head ends in a line saying so.
    auto* item = static_cast<Item3*>(GetItem(3, "Alice Blue"));
    item->Next = item;
    std::ostringstream stop;
    stop << "[1] stopped: the Item3 at " << static_cast<const void*>(item)
         << " is reached a second time: a cycle in Next, or a chain linked from two places";
    Inspect("print", "*" + Cast(3), ItemLine(ViewItem(3, item)) + '\n' + stop.str(), item);
    item->Next = nullptr;
    brindle::ReleaseItem(item);
}

// Every kind of every item type, and an empty one; with a look at the
// first node's printer.
void Structures() {
    for (int kind = brindle::FirstStructKind; kind <= brindle::LastStructKind; ++kind) {
        for (int type = brindle::FirstItemType; type <= brindle::LastItemType; ++type) {
            void* root = brindle::GetStruct(kind, type, 12);
            const std::string numbers = ' ' + std::to_string(kind) + ' ' + std::to_string(type);
            Inspect("show", "root" + numbers, Show(kind, type, root), root);
            if (type == kind) {
                const StructureView view = *ViewStructure(kind, type, root);
                if (view.firstIsTable) {
                    letterTable = static_cast<LetterTable*>(root);
                    Inspect("print", "*letterTable",
                            "LetterTable, " + std::to_string(view.first.size()) + " of 26 slots used", root);
                } else {
                    Inspect("print", "*(" + view.firstForm + "*)root", view.firstForm + ' ' + view.first[0].letter,
                            root);
                }
            }
            brindle::ReleaseStruct(kind, type, root);
        }
    }
    Inspect("show", "root 2 4", Show(2, 4, nullptr), nullptr);
}

// Damaged structures: the print ends with a line saying why.
void Broken() {
    {
        auto* root = static_cast<GroupNode*>(GetStruct1(3, 12));
        auto* item = static_cast<Item3*>(root->Letters->Items);
        Item3* last = item;
        while (last->Next != nullptr) last = last->Next;
        last->Next = item;
        Inspect("broken", "root 1 3", "brindle show: stopped: the Item3 at", root);
        last->Next = nullptr;
        brindle::ReleaseStruct1<Item3>(root);
    }
    {
        auto* root = static_cast<DoubleGroupNode*>(GetStruct4(8, 12));
        root->Letters->Letter = 'a';
        Inspect("broken", "root 4 8", "brindle show: stopped: the LetterNode at", root);
        root->Letters->Letter = 'A';
        brindle::ReleaseStruct4<Item8>(root);
    }
    {
        auto* root = static_cast<LetterNode**>(GetStruct3(1, 12));
        LetterNode* node = nullptr;
        for (int slot = 0; node == nullptr; ++slot) node = root[slot];
        void* items = node->Items;
        node->Items = reinterpret_cast<void*>(std::uintptr_t{8});
        Inspect("broken", "root 3 1", "brindle show: stopped: cannot read the Item1 at 0x8", root);
        node->Items = items;
        brindle::ReleaseStruct3<Item1>(root);
    }
    {
        // A node released while still linked: what its memory holds then is
        // the allocator's, so the print only has to end.
        auto* root = static_cast<TableNode*>(GetStruct2(5, 40));
        TableNode* freed = root->Next;
        const TableNode kept = *freed;
        delete freed;
        Inspect("broken", "root 2 5", "", root);
        root->Next = new TableNode(kept);
        brindle::ReleaseStruct2<Item5>(root);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    expected.open(argv[1]);
    Items();
    Structures();
    Broken();
    return expected ? 0 : 1;
}
