/*
 * Checks how items are linked into a chain and how a structure being built gives out places for
 * them. Insertion takes its position from a random engine kept per item type for the whole
 * process, so each test runs in a fresh process and compares engine states to tell whether a
 * number was drawn. Filing takes two steps: a spot is asked for by identifier, then the item is
 * placed there.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "brindle/release.hpp"
#include "core/owned_text.h"
#include "items/owned_item.h"
#include "structures/build_struct.h"
#include "structures/item_chain.h"
#include "structures/shapes.h"
#include "support/fresh_process.h"

namespace brindle::testing {
namespace {

// The item takes over the copied text through release(), and the caller holds a raw pointer until
// a chain or an owner takes the item.
Item3* NewItem(const std::string& id) {
    auto* item = new Item3{};
    item->Id = lib::CopyText(id).release();
    return item;
}

std::vector<std::string> Ids(const Item3* head) {
    std::vector<std::string> ids;
    for (const Item3* item = head; item != nullptr; item = item->Next) ids.emplace_back(item->Id);
    return ids;
}

bool SameState(const std::mt19937& a, const std::mt19937& b) { return a == b; }

TEST(InsertItem, FirstAndSecondItemsDrawNothing) {
    InFreshProcess(std::nullopt, [] {
        // A default-constructed engine has the standard's fixed seed, so equality with it later
        // shows that no number was drawn.
        const std::mt19937 start;
        Item3* head = lib::InsertItem<Item3>(nullptr, NewItem("Alice Blue"));
        EXPECT_EQ(Ids(head), (std::vector<std::string>{"Alice Blue"}));
        head = lib::InsertItem(head, NewItem("Anna Bell"));
        EXPECT_EQ(Ids(head), (std::vector<std::string>{"Alice Blue", "Anna Bell"}));
        EXPECT_TRUE(SameState(lib::PlaceEngine<Item3>(), start));
        // Inserting null leaves the chain as it is and returns the same head.
        EXPECT_EQ(lib::InsertItem<Item3>(head, nullptr), head);
        ReleaseItemChain(head);
    });
}

TEST(InsertItem, PlacesAtADrawnIndexButNeverAtTheEnd) {
    InFreshProcess(std::nullopt, [] {
        Item3* head = lib::InsertItem(lib::InsertItem<Item3>(nullptr, NewItem("First One")), NewItem("Second One"));
        std::vector<int> seen(40, 0);
        for (int k = 2; k < 40; ++k) {
            // The prediction draws from a copy, taken before the insertion, so the real engine
            // still stands at the same number. With k items in the chain the index runs from 0 to
            // k - 1: for k = 2 the new item lands at 0 or 1, ahead of the last one.
            std::mt19937 predicted = lib::PlaceEngine<Item3>();
            const int expected = std::uniform_int_distribution<int>(0, k - 1)(predicted);
            const std::string id = "Item " + std::string(1, static_cast<char>('A' + k % 26)) + std::to_string(k);
            head = lib::InsertItem(head, NewItem(id));
            const std::vector<std::string> ids = Ids(head);
            ASSERT_EQ(ids.size(), static_cast<std::size_t>(k + 1));
            EXPECT_EQ(ids[static_cast<std::size_t>(expected)], id);
            EXPECT_EQ(ids.back(), "Second One"); // the item placed second stays last
            // Only two slots are used: 0 counts new heads, 1 counts all other positions.
            ++seen[static_cast<std::size_t>(expected == 0 ? 0 : 1)];
        }
        EXPECT_GT(seen[0], 0); // a new head comes out now and then
        ReleaseItemChain(head);
    });
}

// A build asks a structure for the spot of a drawn identifier before it
// builds the item, and is refused one for a duplicate.
TEST(PartialStructure, RefusesADuplicateAnywhereWithNothingChanged) {
    InFreshProcess(std::nullopt, [] {
        const std::vector<std::string> ids{"Alice Blue", "Anna Bell", "Amy Brown", "Ann Black"};
        lib::PartialStructure<lib::Shape<1>, Item3> structure;
        lib::Initials spot{};
        for (const std::string& id : ids) {
            ASSERT_TRUE(structure.SpotFor(id, spot)) << id;
            // The spot is the pair of initials counted from 'A', so A and B give 0 and 1.
            EXPECT_EQ(spot.first, 0U);
            EXPECT_EQ(spot.second, 1U);
            lib::OwnedItem<Item3> item(NewItem(id));
            structure.Place(spot, item);
            // Place takes the item out of its owner, which would otherwise delete an item the
            // structure now holds.
            EXPECT_EQ(item, nullptr);
        }
        const std::mt19937 engine = lib::PlaceEngine<Item3>();
        for (const std::string& id : ids) EXPECT_FALSE(structure.SpotFor(id, spot)) << id << " accepted";
        EXPECT_TRUE(SameState(lib::PlaceEngine<Item3>(), engine));
        EXPECT_TRUE(structure.SpotFor("ALICE Blue", spot)); // letter case matters
        EXPECT_TRUE(structure.SpotFor("Alice Bluer", spot));
        EXPECT_TRUE(structure.SpotFor("Zoe Yellow", spot));
        EXPECT_EQ(spot.first, 25U);
        EXPECT_EQ(spot.second, 24U);
        // Each of these lacks two words that both start with a capital, so there is no pair of
        // initials to file it under.
        for (const char* unfiled : {"alice Blue", "Alice blue", "AliceBlue", "Alice ", " Blue", ""})
            EXPECT_FALSE(structure.SpotFor(unfiled, spot)) << '"' << unfiled << '"';
        GroupNode* root = structure.HandOver();
        // All four identifiers have the initials A and B, so they share one item chain.
        EXPECT_EQ(Ids(static_cast<const Item3*>(root->Letters->Items)).size(), ids.size());
        ReleaseStruct<1, Item3>(root);
    });
}

TEST(InsertItem, EachItemTypeHasAnEngineOfItsOwn) {
    InFreshProcess(std::nullopt, [] {
        Item3* head = nullptr;
        // The first two insertions draw nothing, so it takes at least a third to move the engine.
        for (const char* id : {"A A", "A B", "A C", "A D"}) head = lib::InsertItem(head, NewItem(id));
        EXPECT_FALSE(SameState(lib::PlaceEngine<Item3>(), std::mt19937()));
        EXPECT_TRUE(SameState(lib::PlaceEngine<Item4>(), std::mt19937()));
        ReleaseItemChain(head);
    });
}

} // namespace
} // namespace brindle::testing
