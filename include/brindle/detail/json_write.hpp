// The JSON form of brindle/replay.hpp, written from the records by the
// descriptions of the item types and structure kinds: an item as an object
// of its record's fields, a structure as nested arrays of its levels, each
// entry with its Letter. Null parts are written as null, so that even a
// damaged item shows what it holds.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_JSON_WRITE_HPP)
#define BRINDLE_DETAIL_JSON_WRITE_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "brindle/detail/json_text.hpp"
#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/struct_kinds.hpp"
#include "brindle/walk.hpp"

namespace brindle::detail::json {

inline std::string Key(const char* name) { return JsonString(name) + ": "; }

inline std::string TextOrNull(const char* text) { return text == nullptr ? "null" : JsonString(text); }

// A character array held in place, up to its first NUL and never past its end.
template <std::size_t N>
std::string FixedText(const char (&chars)[N]) {
    std::size_t length = 0;
    while (length < N && chars[length] != '\0') ++length;
    return std::string(chars, length);
}

inline std::string Field(const char* name, std::int32_t value) { return ", " + Key(name) + std::to_string(value); }

inline std::string SubFields(const ClockTime& clock) {
    return Field("Hour", clock.Hour) + Field("Min", clock.Min) + Field("Sec", clock.Sec);
}
inline std::string SubFields(const NumDate& date) {
    return Field("Day", date.Day) + Field("Month", date.Month) + Field("Year", date.Year);
}
inline std::string SubFields(const AbbrDate& date) {
    return Field("Day", date.Day) + ", " + Key("Month") + JsonString(FixedText(date.Month)) + Field("Year", date.Year);
}
inline std::string SubFields(const NameDate& date) {
    return Field("Day", date.Day) + ", " + Key("Month") + TextOrNull(date.Month) + Field("Year", date.Year);
}

template <class Sub>
std::string SubRecordJson(const Sub& sub, bool owned) {
    return "{" + Key("record") + JsonString(SubRecord<Sub>::Name) + ", " + Key("owned") + (owned ? "true" : "false") +
           SubFields(sub) + "}";
}

// The third field's value: its text, its owned sub-record or the one held
// in place.
template <class ItemT>
std::string ThirdFieldJson(const ItemT& item) {
    using Type = ItemTypeOf<ItemT>;
    const auto& value = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        return TextOrNull(value);
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        return value == nullptr ? "null" : SubRecordJson(*value, true);
    } else {
        return SubRecordJson(value, false);
    }
}

// The item's fields as "key: value" texts, in record order.
template <class ItemT>
std::vector<std::string> ItemFields(const ItemT& item) {
    using Type = ItemTypeOf<ItemT>;
    return {Key("record") + JsonString("Item" + std::to_string(Type::Number)), Key("Id") + TextOrNull(item.Id),
            Key("Code") + std::to_string(item.Code), Key(Type::ThirdName) + ThirdFieldJson(item)};
}

inline std::string Join(const std::vector<std::string>& fields, const char* separator) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : separator) + field;
    return text;
}

// An item alone: a field a line, indented as a structure's fields are.
template <class ItemT>
std::string ItemAloneJson(const ItemT& item) {
    return "{\n  " + Join(ItemFields(item), ",\n  ") + "\n}\n";
}

inline std::string LetterJson(int letter) { return JsonString(std::string(1, static_cast<char>(letter))); }

inline int LetterSlot(int letter) { return letter - 'A'; }

// Writes a structure level by level as the walk reaches its parts: each
// entry opens on a line of its own, one level deeper indented by two more
// spaces, and closes when the next entry of its level or above begins.
template <class Kind>
class StructWriter : public StructVisitor {
public:
    // The nodes of a doubly linked first level, to write where each Prior
    // points.
    explicit StructWriter(std::vector<const void*> firstNodes) : firstNodes_(std::move(firstNodes)) {}

    template <class Node>
    bool FirstLevelNode(const Node& node, const Node*) {
        OpenFirst(node.Letter);
        body_ += Key("node") + JsonString(Kind::FirstName) + ", ";
        if constexpr (Kind::First == FirstLevel::DoubleChain) body_ += Key("Prior") + PriorJson(node.Prior) + ", ";
        if constexpr (Kind::Second == SecondLevel::ItemTable) {
            body_ += Key("Table") + (node.*Kind::Below == nullptr ? "null" : JsonString("ItemTable")) + ", ";
        }
        body_ += Key(SecondKey()) + "[";
        return true;
    }
    bool FirstLevelSlot(char letter) {
        OpenFirst(letter);
        body_ += Key("slot") + std::to_string(LetterSlot(letter)) + ", " + Key(SecondKey()) + "[";
        return true;
    }
    bool SecondLevelNode(const LetterNode& node, const LetterNode*) {
        OpenSecond(node.Letter);
        body_ += Key("node") + JsonString("LetterNode") + ", " + Key("items") + "[";
        return true;
    }
    bool SecondLevelSlot(char letter) {
        OpenSecond(letter);
        body_ += Key("slot") + std::to_string(LetterSlot(letter)) + ", " + Key("items") + "[";
        return true;
    }
    template <class ItemT>
    bool Item(const ItemT& item, int) {
        body_ += (itemsOpen_ ? ",\n" : "\n") + std::string(8, ' ') + "{" + Join(ItemFields(item), ", ") + "}";
        itemsOpen_ = true;
        ++items_;
        return true;
    }

    std::string Text(int itemType) && {
        CloseFirst();
        return "{\n  " + Key("kind") + std::to_string(Kind::Number) + ",\n  " + Key("itemType") +
               std::to_string(itemType) + ",\n  " + Key("itemCount") + std::to_string(items_) + ",\n  " + Key("root") +
               JsonString(Kind::FirstName) + ",\n  " + Key("first") + "[" + body_ + "\n  ]\n}\n";
    }

private:
    static const char* SecondKey() { return Kind::Second == SecondLevel::ItemTable ? "slots" : "letters"; }

    void OpenFirst(int letter) {
        const bool first = !firstOpen_;
        CloseFirst();
        body_ += (first ? "\n" : ",\n") + std::string(4, ' ') + "{" + Key("Letter") + LetterJson(letter) + ", ";
        firstOpen_ = true;
    }
    void OpenSecond(int letter) {
        const bool first = !secondOpen_;
        CloseSecond();
        body_ += (first ? "\n" : ",\n") + std::string(6, ' ') + "{" + Key("Letter") + LetterJson(letter) + ", ";
        secondOpen_ = true;
    }
    void CloseSecond() {
        if (!secondOpen_) return;
        body_ += "\n      ]}";
        itemsOpen_ = false;
    }
    void CloseFirst() {
        if (!firstOpen_) return;
        CloseSecond();
        body_ += "\n    ]}";
        secondOpen_ = false;
    }

    template <class Node>
    std::string PriorJson(const Node* prior) const {
        if (prior == nullptr) return "null";
        for (const void* node : firstNodes_) {
            if (node == prior) return LetterJson(prior->Letter);
        }
        return JsonString("outside the chain");
    }

    std::vector<const void*> firstNodes_;
    std::string body_;
    bool firstOpen_ = false;
    bool secondOpen_ = false;
    bool itemsOpen_ = false;
    int items_ = 0;
};

template <class Kind>
std::vector<const void*> DoubleChainNodes(typename Kind::ReadRoot root) {
    std::vector<const void*> nodes;
    if constexpr (Kind::First == FirstLevel::DoubleChain) {
        for (auto* node = root; node != nullptr; node = node->Next) nodes.push_back(node);
    }
    return nodes;
}

template <int Kind, class ItemT>
std::string StructJson(typename StructKind<Kind>::ReadRoot root) {
    using KindEntry = StructKind<Kind>;
    StructWriter<KindEntry> writer(DoubleChainNodes<KindEntry>(root));
    WalkStruct<Kind, ItemT>(root, writer);
    return std::move(writer).Text(ItemNumber<ItemT>);
}

} // namespace brindle::detail::json

#endif
