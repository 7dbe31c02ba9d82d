// brindle/walk.hpp: every layout is walked level by level in its own order,
// a visitor that says stop ends the walk where it stands, and numbers
// outside the kinds and item types walk nothing. The structures are built
// here by hand, so the walk is seen apart from the library.
#include <gtest/gtest.h>

#include <string>

#include "brindle/walk.hpp"

namespace brindle::testing {
namespace {

// Writes down each part it reaches, as "F<letter>" (with "^<letter>" for
// the node it came from), "L" for kind 3's table, "S<letter>" for a slot,
// "N<letter>" for a second-level node and the item's Id; it stops after
// stopAfter parts when that is not negative.
struct Recorder : StructVisitor {
    std::string seen;
    int stopAfter = -1;

    bool Note(const std::string& part) {
        seen += part + " ";
        return stopAfter < 0 || --stopAfter > 0;
    }
    template <class Node>
    bool FirstLevelNode(const Node& node, const Node* previous) {
        return Note(std::string("F") + static_cast<char>(node.Letter) +
                    (previous ? std::string("^") + static_cast<char>(previous->Letter) : ""));
    }
    bool LetterTable(LetterNode* const* table) { return Note(table ? "L" : "L(null)"); }
    bool FirstLevelSlot(char letter) { return Note(std::string("S") + letter); }
    bool SecondLevelNode(const LetterNode& node, const LetterNode*) {
        return Note(std::string("N") + static_cast<char>(node.Letter));
    }
    bool SecondLevelSlot(char letter) { return Note(std::string("S") + letter); }
    template <class ItemT>
    bool Item(const ItemT& item, int index) {
        return Note(std::string(item.Id) + "#" + std::to_string(index));
    }
};

// Items "Amber Blue" and "Ash Brown" under A-B, "Coral Dawn" under C-D.
struct Items {
    char amberBlue[11] = "Amber Blue";
    char ashBrown[10] = "Ash Brown";
    char coralDawn[11] = "Coral Dawn";
    Item3 second{ashBrown, 2, {}, nullptr};
    Item3 first{amberBlue, 1, {}, &second};
    Item3 other{coralDawn, 3, {}, nullptr};
};

TEST(WalkStruct, VisitsEveryLayoutLevelByLevelInItsOrder) {
    Items items;
    LetterNode d{&items.other, 'D', nullptr};
    LetterNode b{&items.first, 'B', nullptr};
    ItemTable tableA{};
    tableA['B' - 'A'] = &items.first;
    ItemTable tableC{};
    tableC['D' - 'A'] = &items.other;

    GroupNode group2{&d, 'C', nullptr};
    GroupNode group1{&b, 'A', &group2};
    DoubleTableNode double2{tableC, 'C', nullptr, nullptr};
    DoubleTableNode double1{tableA, 'A', &double2, nullptr};
    double2.Prior = &double1;
    LetterTable letters{};
    letters['A' - 'A'] = &b;
    letters['C' - 'A'] = &d;

    const std::string items1 = "Amber Blue#1 Ash Brown#2 ";
    const std::string items2 = "Coral Dawn#1 ";
    struct Case {
        int kind;
        const void* root;
        std::string expected;
    };
    const Case cases[] = {
        {1, &group1, "FA NB " + items1 + "FC^A ND " + items2},
        {5, &double1, "FA SB " + items1 + "FC^A SD " + items2},
        {3, letters, "L SA NB " + items1 + "SC ND " + items2},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        EXPECT_TRUE(WalkStruct(c.kind, 3, c.root, recorder)) << c.kind;
        EXPECT_EQ(recorder.seen, c.expected) << c.kind;
    }

    Recorder typed;
    EXPECT_TRUE((WalkStruct<1, Item3>(&group1, typed)));
    EXPECT_EQ(typed.seen, cases[0].expected) << "the walk for known types differs from the run-time one";
}

TEST(WalkStruct, EndsWhereTheVisitorStopsAndWalksNothingForUnknownNumbers) {
    Items items;
    LetterNode d{&items.other, 'D', nullptr};
    LetterNode b{&items.first, 'B', &d};
    GroupNode group{&b, 'A', nullptr};

    for (const auto& [stopAfter, expected] : {std::pair{1, "FA "}, std::pair{3, "FA NB Amber Blue#1 "},
                                              std::pair{5, "FA NB Amber Blue#1 Ash Brown#2 ND "}}) {
        Recorder recorder;
        recorder.stopAfter = stopAfter;
        EXPECT_FALSE(WalkStruct(1, 3, &group, recorder)) << stopAfter;
        EXPECT_EQ(recorder.seen, expected) << stopAfter;
    }

    const std::pair<int, int> unknown[] = {{0, 3}, {6, 3}, {1, 0}, {1, 11}};
    for (const auto& [kind, type] : unknown) {
        Recorder recorder;
        EXPECT_FALSE(WalkStruct(kind, type, &group, recorder)) << kind << " " << type;
        EXPECT_EQ(recorder.seen, "") << kind << " " << type;
    }

    Recorder empty;
    EXPECT_TRUE(WalkStruct(2, 3, nullptr, empty));
    EXPECT_EQ(empty.seen, "") << "a null root of kind 2 is an empty structure";
    EXPECT_TRUE(WalkStruct(3, 3, nullptr, empty));
    EXPECT_EQ(empty.seen, "L(null) ") << "kind 3 reports its null table and goes no further";
}

} // namespace
} // namespace brindle::testing
