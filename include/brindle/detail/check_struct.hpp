// The two visitors brindle/check.hpp walks a structure with: one checks it
// and stops at the first broken rule, the other collects the identifiers
// and stops only where a link leads back into what it walked.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CHECK_STRUCT_HPP)
#define BRINDLE_DETAIL_CHECK_STRUCT_HPP

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "brindle/detail/check_item.hpp"
#include "brindle/detail/check_text.hpp"
#include "brindle/detail/flat_table.hpp"
#include "brindle/item_texts.hpp"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle::detail::check {

class StructCheck : public StructVisitor {
public:
    template <class Node>
    bool FirstLevelNode(const Node& node, const Node* previous) {
        using Kind = StructKindOfNode<Node>;
        EnterFirst(Kind::FirstName, node.Letter);
        if (!FirstHolder(blocks_, &node)) return Broken(Depth::First, "Next leads back to this node");
        if (!LetterInOrder(Depth::First, node.Letter, previous != nullptr ? previous->Letter : 0)) return false;
        if constexpr (Kind::First == FirstLevel::DoubleChain) {
            if (!PriorSound(node.Prior, previous)) return false;
        }
        if constexpr (Kind::Second == SecondLevel::LetterChain) {
            if (node.*Kind::Below == nullptr) return Broken(Depth::First, "no LetterNode below (Letters is null)");
            return true;
        } else {
            return ItemTableSound(node.*Kind::Below);
        }
    }

    bool LetterTable(LetterNode* const* table) {
        if (table == nullptr) return Broken(Depth::Root, "LetterTable is null: a structure of kind 3 always has one");
        FirstHolder(blocks_, table);
        return true;
    }

    bool FirstLevelSlot(char letter) {
        EnterFirst("LetterTable slot", letter);
        return true;
    }

    bool SecondLevelNode(const LetterNode& node, const LetterNode* previous) {
        EnterSecond("LetterNode", node.Letter);
        if (!FirstHolder(blocks_, &node)) {
            return Broken(Depth::Second, "reached a second time: a cycle in Next, or a chain linked from two places");
        }
        if (!LetterInOrder(Depth::Second, node.Letter, previous != nullptr ? previous->Letter : 0)) return false;
        if (node.Items == nullptr) return Broken(Depth::Second, "no items (Items is null)");
        return true;
    }

    bool SecondLevelSlot(char letter) {
        EnterSecond("slot", letter);
        return true;
    }

    template <class ItemT>
    bool Item(const ItemT& item, int index) {
        if (index == 1) ++chains_;
        if (!FirstHolder(blocks_, &item)) {
            return ItemBroken(index, item.Id,
                              "reached a second time: a cycle in Next, or a chain linked from two places");
        }
        ++items_;
        const std::string wrong = ItemProblem(item, blocks_);
        if (!wrong.empty()) return ItemBroken(index, item.Id, wrong);
        return ItemFiledRight(index, item.Id);
    }

    // Empty when the structure is sound and holds expectedItems items (any
    // number when that is negative), else its first broken rule and where.
    std::string Problem(int expectedItems) && {
        if (problem_.empty() && expectedItems >= 0 && items_ != expectedItems) {
            return "structure holds " + Number(items_) + " items, expected " + Number(expectedItems);
        }
        return std::move(problem_);
    }

private:
    // Where a broken rule lies: at the root, at a first-level part or at a
    // second-level part.
    enum class Depth { Root, First, Second };

    // The part of the level reached, as a message names it: a record or
    // slot name and its letter. Its letter is the initial items below it
    // must have.
    struct Part {
        const char* name = "";
        int letter = 0;
        std::string Label() const { return std::string(name) + ' ' + Letter(letter); }
    };

    void EnterFirst(const char* name, int letter) { first_ = {name, letter}; }
    void EnterSecond(const char* name, int letter) { second_ = {name, letter}; }

    std::string Place(Depth depth) const {
        if (depth == Depth::Root) return {};
        if (depth == Depth::First) return first_.Label();
        return first_.Label() + " > " + second_.Label();
    }

    // Keeps the first broken rule, at the place given; ends the walk.
    bool Broken(Depth depth, const std::string& what) { return BrokenAt(Place(depth), what); }
    bool BrokenAt(const std::string& place, const std::string& what) {
        problem_ = place.empty() ? what : place + ": " + what;
        return false;
    }
    bool ItemBroken(int index, const char* id, const std::string& what) {
        return BrokenAt(Place(Depth::Second) + " > " + ItemLabel("item " + Number(index), id), what);
    }

    // A node's letter: a capital, after the one before it in its chain (0
    // for the first).
    bool LetterInOrder(Depth depth, int letter, int before) {
        if (!IsCapitalLetter(static_cast<char>(letter))) return Broken(depth, "letter is not a capital A to Z");
        if (before != 0 && letter <= before) {
            return Broken(depth, "letter does not come after " + Letter(before) + ": letters must ascend");
        }
        return true;
    }

    // Prior is read through only when it leads to a node met already, so
    // that a Prior left on a released node is reported, not followed.
    template <class Node>
    bool PriorSound(const Node* prior, const Node* previous) {
        if (prior == previous) return true;
        const std::string expected = previous == nullptr ? "null" : Letter(previous->Letter);
        if (prior == nullptr) return Broken(Depth::First, "Prior is null, expected " + expected);
        if (!blocks_.Contains(prior)) {
            return Broken(Depth::First, "Prior points to no node met so far, expected " + expected);
        }
        const std::string is = Letter(prior->Letter);
        if (is == expected) return Broken(Depth::First, "Prior is a node " + is + " other than the one before");
        return Broken(Depth::First, "Prior is " + is + ", expected " + expected);
    }

    bool ItemTableSound(void* const* table) {
        if (table == nullptr) return Broken(Depth::First, "no ItemTable below (Table is null)");
        if (!FirstHolder(blocks_, table)) {
            return Broken(Depth::First, "ItemTable reached a second time: it is linked from two places");
        }
        for (int slot = 0; slot < BrindleTableSlots; ++slot) {
            if (table[slot] != nullptr) return true;
        }
        return Broken(Depth::First, "ItemTable has no used slot");
    }

    // A sound item lies in the chain its initials select, with an Id of its
    // own over the whole structure.
    bool ItemFiledRight(int index, const char* id) {
        const char first = static_cast<char>(first_.letter);
        const char second = static_cast<char>(second_.letter);
        if (id[0] != first) {
            return ItemBroken(index, id, "first initial " + Letter(id[0]) + " does not belong under " + Letter(first));
        }
        const char* space = std::strchr(id, ' ');
        if (space[1] != second) {
            return ItemBroken(index, id,
                              "second initial " + Letter(space[1]) + " does not belong under " + Letter(second));
        }
        const auto [earlier, fresh] = idsMet_.Insert(IdMet{id, HashOfText(id), chains_, index});
        if (!fresh) {
            const bool sameChain = earlier->chain == chains_;
            return ItemBroken(index, id,
                              "identifier already used by " + (sameChain
                                                                   ? "item " + Number(earlier->index) + " of this chain"
                                                                   : std::string("an item met earlier")));
        }
        return true;
    }

    Part first_;
    Part second_;
    int items_ = 0;
    int chains_ = 0;
    std::string problem_;
    Blocks blocks_; // every node, table, item and owned part met
    IdsMet idsMet_;
};

// The Id of every item, in walk order; every node, table and item is
// entered once, so a link that leads back ends the walk.
class IdCollector : public StructVisitor {
public:
    template <class Node>
    bool FirstLevelNode(const Node& node, const Node*) {
        using Kind = StructKindOfNode<Node>;
        if (!FirstHolder(blocks_, &node)) return false;
        if constexpr (Kind::Second == SecondLevel::ItemTable) {
            const auto* table = node.*Kind::Below;
            if (table != nullptr && !FirstHolder(blocks_, table)) return false;
        }
        return true;
    }
    bool LetterTable(LetterNode* const* table) {
        if (table != nullptr) FirstHolder(blocks_, table);
        return true;
    }
    bool SecondLevelNode(const LetterNode& node, const LetterNode*) { return FirstHolder(blocks_, &node); }
    template <class ItemT>
    bool Item(const ItemT& item, int) {
        if (!FirstHolder(blocks_, &item)) return false;
        if (item.Id != nullptr) ids_.emplace_back(item.Id);
        return true;
    }

    std::vector<std::string> Ids() && { return std::move(ids_); }

private:
    Blocks blocks_;
    std::vector<std::string> ids_;
};

} // namespace brindle::detail::check

#endif
