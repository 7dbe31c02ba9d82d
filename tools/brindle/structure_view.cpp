/*
 * Copies a structure into a StructureView in one walk, so that printing needs no library types.
 * ViewStructure first records the form of the kind, then hands a StructureReader to the walk,
 * whose callbacks append to the last entry of the level above; an entry must therefore be reported
 * before what hangs below it. Prior pointers are kept as raw addresses during the walk and turned
 * into positions by LinkPriors, which has to run last.
 */
#include "structure_view.h"

#include <utility>

#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle::viewer {
namespace {

// Takes down each part as the walk reaches it. Where each first-level
// node's Prior points is found once the whole chain is known.
class StructureReader : public StructVisitor {
public:
    explicit StructureReader(StructureView& view) : view_(view) {}

    template <class Node>
    bool FirstLevelNode(const Node& node, const Node*) {
        using Kind = StructKindOfNode<Node>;
        FirstLevel& level = view_.first.emplace_back();
        level.letter = static_cast<char>(node.Letter);
        // Tested at compile time, so a kind whose second level is a LetterNode chain keeps
        // tableNull false.
        if constexpr (Kind::Second == brindle::SecondLevel::ItemTable) level.tableNull = node.*Kind::Below == nullptr;
        nodes_.push_back(&node);
        if constexpr (Kind::First == brindle::FirstLevel::DoubleChain) {
            priors_.push_back(node.Prior);
        } else {
            // A filler that keeps priors_ in step with nodes_ and view_.first, which share one
            // index.
            priors_.push_back(nullptr);
        }
        return true;
    }
    // Leaves nodes_ and priors_ alone: LinkPriors returns before indexing them, as a letter table
    // is not a DoubleChain.
    bool FirstLevelSlot(char letter) {
        view_.first.emplace_back().letter = letter;
        return true;
    }
    bool SecondLevelNode(const LetterNode& node, const LetterNode*) {
        view_.first.back().below.push_back({static_cast<char>(node.Letter), {}});
        return true;
    }
    bool SecondLevelSlot(char letter) {
        view_.first.back().below.push_back({letter, {}});
        return true;
    }
    template <class ItemT>
    bool Item(const ItemT& item, int) {
        view_.first.back().below.back().items.push_back(ViewItem(ItemNumber<ItemT>, &item));
        ++view_.itemCount;
        return true;
    }

    // Prior of each node of a doubly linked first level.
    void LinkPriors() {
        if (!view_.doublyLinked) return;
        for (std::size_t k = 0; k < view_.first.size(); ++k) view_.first[k].prior = PriorOf(priors_[k]);
    }

private:
    PriorLink PriorOf(const void* prior) const {
        if (prior == nullptr) return {PriorLink::To::Null, 0};
        // The position in nodes_ is also the position in view_.first. In a chain of three whose
        // last node points back to the second, that node gets {Node, 1}. Addresses are only
        // compared, never followed, so a stray Prior is harmless here and comes out as Elsewhere.
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            if (nodes_[k] == prior) return {PriorLink::To::Node, k};
        }
        return {PriorLink::To::Elsewhere, 0};
    }

    StructureView& view_;
    std::vector<const void*> nodes_;
    std::vector<const void*> priors_;
};

} // namespace

std::optional<StructureView> ViewStructure(int structKind, int itemType, const void* root) {
    StructureView view;
    const bool known = VisitStructKind(structKind, [&view](auto kind) {
        using Kind = decltype(kind);
        view.firstForm = Kind::FirstName;
        view.firstIsTable = Kind::First == brindle::FirstLevel::LetterTable;
        view.secondIsTable = Kind::Second == brindle::SecondLevel::ItemTable;
        view.doublyLinked = Kind::First == brindle::FirstLevel::DoubleChain;
    });
    // Both numbers are checked before root is touched; the view filled so far is dropped.
    if (!known || itemType < FirstItemType || itemType > LastItemType) return std::nullopt;
    view.kind = structKind;
    view.itemType = itemType;
    view.secondForm = view.secondIsTable ? "ItemTable" : "LetterNode";
    StructureReader reader(view);
    WalkStruct(structKind, itemType, root, reader);
    reader.LinkPriors();
    return view;
}

} // namespace brindle::viewer
