// Rebuilding an item or a structure from the tree of its JSON form, for
// brindle/replay.hpp's FromJson. Every value is judged before it is stored,
// and every part is linked into what is built as soon as it is made, so
// that a refusal or a failed allocation releases all of it.
#include "brindle/cxx17.hpp"
// The interface first, so that this header can be included on its own.
#include "brindle/replay.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_REPLAY_BUILD_HPP)
#define BRINDLE_DETAIL_REPLAY_BUILD_HPP

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "brindle/detail/calendar_rules.hpp"
#include "brindle/detail/check_text.hpp"
#include "brindle/detail/check_values.hpp"
#include "brindle/detail/json_read.hpp"
#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"
#include "brindle/nodes.h"
#include "brindle/release.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle::detail::replay {

using json::Place;
using json::Value;

// The year of every date an item carries.
inline constexpr std::int32_t DrawnYear = 2019;

inline std::string Quoted(std::string_view text) { return check::Quoted(text); }

// The fields of an object, each taken by name.
class Fields {
public:
    // what names the object in messages: "Item5", "a GroupNode entry".
    Fields(const Value& object, std::string what) : object_(object), what_(std::move(what)) {
        // The lookups below read the members of the object, so a value of any other type is
        // refused before one of them can run.
        if (object.type != Value::Type::Object) {
            object.place.Refuse(what_ + " is " + json::TypeName(object.type) + ", not an object");
        }
    }

    // Refuses a field that is not among names.
    void OnlyThese(std::initializer_list<const char*> names) const {
        // The first member with an unknown key is refused at the place of its value. The message
        // lists the allowed names in the order given, so Letter and slot read as "Letter, slot".
        for (const json::Member& member : object_.members) {
            bool known = false;
            for (const char* name : names) known = known || member.key == name;
            if (known) continue;
            std::string list;
            for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
            member.value.place.Refuse(Quoted(member.key) + " is not a field of " + what_ + " (its fields are " + list +
                                      ")");
        }
    }

    // The pointer leads into the parsed tree and lasts as long as the document does. It is null
    // when no member has the name; with several of that name, the first one counts.
    const Value* Find(std::string_view name) const {
        for (const json::Member& member : object_.members) {
            if (member.key == name) return &member.value;
        }
        return nullptr;
    }

    // The field, which must be there.
    const Value& Required(const char* name) const {
        // The type is left to the caller, for fields that may have more than one: Prior is null or
        // a string, and an item's third field is a text or an object. Refuse does not return, so
        // value is not null at the dereference.
        const Value* value = Find(name);
        if (value == nullptr) object_.place.Refuse(what_ + " lacks its field " + Quoted(name));
        return *value;
    }

    // The same, of the given type.
    const Value& Get(const char* name, Value::Type type) const {
        const Value& value = Required(name);
        if (value.type != type) {
            value.place.Refuse(std::string("is ") + json::TypeName(value.type) + ", not " + json::TypeName(type));
        }
        return value;
    }

private:
    // Only a reference is held, so the object must outlive its Fields. The name is a copy of its
    // own, since callers pass temporary strings.
    const Value& object_;
    std::string what_;
};

// A whole number from least to most, written as JSON writes one.
inline std::int64_t WholeNumber(const Value& value, std::int64_t least, std::int64_t most) {
    if (value.type != Value::Type::Number) {
        value.place.Refuse(std::string("is ") + json::TypeName(value.type) + ", not a number");
    }
    const std::string& text = value.text;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that cannot belong to an integer: 1.5 stops at the
    // point and 1e3 at the e, and both are refused as not whole. A number too large for 64 bits is
    // left to the range check below, even with a fraction behind it.
    if (end != text.data() + text.size() && error == std::errc()) {
        value.place.Refuse(text + " is not a whole number");
    }
    // An overflow leaves number at 0, which may lie within the range, so the error has to be
    // tested as well as the bounds.
    if (error != std::errc() || number < least || number > most) {
        value.place.Refuse(text + " is not " + check::Number(least) + " to " + check::Number(most));
    }
    return number;
}

inline std::int32_t Int32(const Value& value, std::int64_t least = INT32_MIN, std::int64_t most = INT32_MAX) {
    // The cast loses nothing as long as the bounds passed lie within 32 bits, as the default ones
    // do.
    return static_cast<std::int32_t>(WholeNumber(value, least, most));
}

// A text as it may be stored in a record: a C string, so without NUL.
inline const std::string& StorableText(const Value& value) {
    if (value.text.find('\0') != std::string::npos) value.place.Refuse(Quoted(value.text) + " holds a NUL character");
    return value.text;
}

// A fresh copy of text as the library makes one: new[] of length + 1.
inline char* NewText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    // The extra byte takes the terminator that c_str() supplies, so a text of 3 characters fills 4
    // bytes. The caller owns the array and has to store it where the release of its item finds it.
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

inline std::string NotOneOf(const std::string& text, const char* first, const char* last) {
    return Quoted(text) + " is not one of " + Quoted(first) + " ... " + Quoted(last);
}

// ---- Items ------------------------------------------------------------------

// Day, Month and Year as they stand in a date's fields: Year 2019, Month 1
// to 12 and Day a day of that month.
inline void CheckDate(const Fields& fields, std::int32_t day, std::int32_t month) {
    // Day is fetched again only for its place in the message. The month must already be known to
    // be 1 to 12, because the length of that month is the upper bound: February 2019 has 28 days,
    // so day 29 of month 2 is refused.
    const Value& dayValue = fields.Get("Day", Value::Type::Number);
    if (day < 1 || day > DaysInMonth(month, DrawnYear)) {
        dayValue.place.Refuse("day " + check::Number(day) + " is not a day of month " + check::Number(month) + " of " +
                              check::Number(DrawnYear));
    }
}

inline std::int32_t ReadYear(const Fields& fields) {
    const Value& year = fields.Get("Year", Value::Type::Number);
    const std::int32_t value = Int32(year);
    if (value != DrawnYear)
        year.place.Refuse(check::Number(value) + " is not " + check::Number(DrawnYear) + ": items carry dates of " +
                          check::Number(DrawnYear));
    return value;
}

inline void ReadSubFields(const Fields& fields, ClockTime& clock) {
    // The names record and owned have been read by ReadSubRecord, but they are in the same object,
    // so they must be allowed here too.
    fields.OnlyThese({"record", "owned", "Hour", "Min", "Sec"});
    clock.Hour = Int32(fields.Get("Hour", Value::Type::Number), 0, 23);
    clock.Min = Int32(fields.Get("Min", Value::Type::Number), 0, 59);
    clock.Sec = Int32(fields.Get("Sec", Value::Type::Number), 0, 59);
}

inline void ReadSubFields(const Fields& fields, NumDate& date) {
    fields.OnlyThese({"record", "owned", "Day", "Month", "Year"});
    date.Year = ReadYear(fields);
    // The month is judged before the day, because CheckDate needs a real month to find the last
    // day allowed.
    date.Month = Int32(fields.Get("Month", Value::Type::Number), 1, 12);
    date.Day = Int32(fields.Get("Day", Value::Type::Number));
    CheckDate(fields, date.Day, date.Month);
}

inline void ReadSubFields(const Fields& fields, AbbrDate& date) {
    fields.OnlyThese({"record", "owned", "Day", "Month", "Year"});
    date.Year = ReadYear(fields);
    const Value& month = fields.Get("Month", Value::Type::String);
    // The number counts from 1, so that 0 can stand for no match: the third abbreviation is found
    // at k = 2 and gives 3. The match is exact, including upper and lower case.
    int number = 0;
    for (int k = 0; k < 12; ++k) {
        if (month.text == MonthAbbreviations[k]) number = k + 1;
    }
    if (number == 0) month.place.Refuse(NotOneOf(month.text, MonthAbbreviations[0], MonthAbbreviations[11]));
    // Month is an array inside the record, so the letters are copied into it and nothing is
    // allocated. Its size sets how many bytes are read, so the entries of MonthAbbreviations must
    // be at least that long.
    std::memcpy(date.Month, MonthAbbreviations[number - 1], sizeof date.Month);
    date.Day = Int32(fields.Get("Day", Value::Type::Number));
    CheckDate(fields, date.Day, number);
}

inline void ReadSubFields(const Fields& fields, NameDate& date) {
    fields.OnlyThese({"record", "owned", "Day", "Month", "Year"});
    date.Year = ReadYear(fields);
    const Value& month = fields.Get("Month", Value::Type::String);
    const int number = check::MonthOfName(month.text);
    if (number == 0) month.place.Refuse(NotOneOf(month.text, MonthNamesInFull[0], MonthNamesInFull[11]));
    date.Day = Int32(fields.Get("Day", Value::Type::Number));
    CheckDate(fields, date.Day, number);
    // The text is allocated last, when the checks are done. Until then Month is still null from
    // the value-initialised record, and from here on it goes with the item, through
    // ReleaseSubRecordParts.
    date.Month = NewText(month.text);
}

// A sub-record, owned by the item through a pointer or held in place.
template <class Sub>
void ReadSubRecord(const Value& value, bool owned, Sub& sub) {
    const Fields fields(value, SubRecord<Sub>::Name);
    const Value& record = fields.Get("record", Value::Type::String);
    // The record named must be the one this item type holds, since the type of sub has already
    // been fixed by ItemT and the text cannot change it.
    if (record.text != SubRecord<Sub>::Name) {
        record.place.Refuse(Quoted(record.text) + " is not the sub-record here, " + SubRecord<Sub>::Name);
    }
    const Value& holds = fields.Get("owned", Value::Type::Bool);
    // The flag cannot choose how the sub-record is stored, because the item type settles that. It
    // is compared only so that a text which contradicts the type is refused.
    if (holds.boolean != owned) {
        holds.place.Refuse(std::string(holds.boolean ? "true" : "false") + ", but the item holds its " +
                           SubRecord<Sub>::Name + (owned ? " through a pointer" : " in place"));
    }
    // The type of sub picks the overload, which also judges the names of the remaining fields.
    ReadSubFields(fields, sub);
}

// The text of an Item1's Clock or an Item4's Calendar, as the library writes it.
inline std::string CalendarTextProblem(const std::string& text, Carried carries) {
    // A time of day has no year, so its text is complete once its form is right.
    if (carries == Carried::TimeOfDay) return check::ClockTextProblem(text.c_str());
    std::string wrong = check::DateTextProblem(text.c_str());
    // The year begins after the first six characters. This test runs only when the form of the
    // date has been accepted, because substr(6) throws on a text shorter than that.
    if (wrong.empty() && text.substr(6) != std::to_string(DrawnYear)) {
        wrong = Quoted(text) + " is not a date of " + check::Number(DrawnYear);
    }
    return wrong;
}

template <class ItemT>
void ReadThirdField(const Value& value, ItemT& item) {
    using Type = ItemTypeOf<ItemT>;
    auto& field = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        if (value.type != Value::Type::String) {
            value.place.Refuse(std::string("is ") + json::TypeName(value.type) + ", not a text");
        }
        const std::string& text = StorableText(value);
        const std::string wrong = CalendarTextProblem(text, Type::Carries);
        if (!wrong.empty()) value.place.Refuse(wrong);
        // The copy is made only after the text has passed its checks, so a refused text allocates
        // nothing.
        field = NewText(text);
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        // The new sub-record is put into the item before it is filled. If ReadSubRecord refuses
        // something, the release of the item then finds it and frees it with whatever it holds so
        // far.
        field = new typename Type::Value{};
        ReadSubRecord(value, true, *field);
    } else {
        // The sub-record is part of the item itself, so there is nothing to allocate, and owned
        // must read false.
        ReadSubRecord(value, false, field);
    }
}

inline void CheckId(const Value& value) {
    const std::string& id = StorableText(value);
    // SecondInitial depends on this form: it takes the letter after the space without looking
    // whether there is one.
    if (!IsTwoWordName(id)) {
        value.place.Refuse(Quoted(id) + " is not two words split by one space, each starting with a capital A to Z");
    }
}

// For "Red Fox" the space is at 3, so the result is the F at 4. The id must have passed CheckId:
// without a space, find gives npos, npos + 1 wraps to 0, and the first letter would come back
// instead.
inline char SecondInitial(const std::string& id) { return id[id.find(' ') + 1]; }

template <class ItemT>
struct ItemReleaser {
    // ReleaseItem also frees the texts and the sub-record the item owns, which a plain delete
    // would leave behind.
    void operator()(ItemT* item) const noexcept { ReleaseItem(item); }
};
template <class ItemT>
using OwnedItem = std::unique_ptr<ItemT, ItemReleaser<ItemT>>;

inline std::string RecordName(int itemType) { return "Item" + std::to_string(itemType); }

// The item type a record's name stands for, or 0.
inline int ItemTypeNamed(const std::string& record) {
    // The names are built and compared whole instead of taking a number out of the text, so
    // "Item05" does not pass for "Item5".
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        if (record == RecordName(type)) return type;
    }
    return 0;
}

inline std::string UnknownRecord(const std::string& record) {
    return "unknown record " + Quoted(record) + " (items are " + RecordName(FirstItemType) + " to " +
           RecordName(LastItemType) + ")";
}

// Which item type an item's "record" names, refusing an unknown one.
inline int RecordOf(const Fields& fields) {
    const Value& record = fields.Get("record", Value::Type::String);
    const int type = ItemTypeNamed(record.text);
    if (type == 0) record.place.Refuse(UnknownRecord(record.text));
    return type;
}

// An ItemT from its object, whose record has been read as ItemT's.
template <class ItemT>
OwnedItem<ItemT> ReadItem(const Fields& fields) {
    using Type = ItemTypeOf<ItemT>;
    // The name of the third field differs from one item type to the next, so it comes from the
    // description of the type.
    fields.OnlyThese({"record", "Id", "Code", Type::ThirdName});
    const Value& id = fields.Get("Id", Value::Type::String);
    CheckId(id);
    // The braces set the pointers of the new item to null. If a later step refuses or an
    // allocation fails, OwnedItem can therefore release an item that is only partly filled.
    OwnedItem<ItemT> item(new ItemT{});
    // The range is that of an unsigned 32-bit number, which the 64-bit result of WholeNumber holds
    // in full, so the cast keeps the value.
    item->Code = static_cast<std::uint32_t>(WholeNumber(fields.Get("Code", Value::Type::Number), 0, UINT32_MAX));
    // Required is used because the field is a string for an owned text and an object for a
    // sub-record; ReadThirdField and what it calls judge the type.
    ReadThirdField(fields.Required(Type::ThirdName), *item);
    item->Id = NewText(id.text);
    return item;
}

inline Replayed ReadItemAlone(const Value& document) {
    // The object is wrapped twice. Until its record is known, messages can only call it "the
    // item"; afterwards it is read under its own name, such as Item5.
    const Fields fields(document, "the item");
    const int type = RecordOf(fields);
    // Kind 0 marks a single item, and ReleaseReplayed goes by it.
    Replayed replayed{0, type, nullptr};
    VisitItemType(type, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        // The item leaves its OwnedItem only once it has been read completely. From then on the
        // receiver of the Replayed has to release it.
        replayed.root = ReadItem<ItemT>(Fields(document, RecordName(type))).release();
    });
    return replayed;
}

// ---- Structures -------------------------------------------------------------

// One letter of a node or slot, a capital after the one before it (0 for
// the first of its level).
inline char ReadLetter(const Fields& fields, char before) {
    const Value& value = fields.Get("Letter", Value::Type::String);
    const std::string& letter = value.text;
    if (letter.size() != 1 || !IsCapitalLetter(letter[0])) {
        value.place.Refuse(Quoted(letter) + " is not one capital A to Z");
    }
    // The comparison also rules out a repeated letter: after C, both B and C are refused and D is
    // accepted. A before of 0 skips it for the first letter of a level.
    if (before != 0 && letter[0] <= before) {
        value.place.Refuse(Quoted(letter) + " does not come after " + Quoted(std::string(1, before)) +
                           ": letters must ascend");
    }
    return letter[0];
}

inline void CheckSlot(const Fields& fields, char letter) {
    const Value& slot = fields.Get("slot", Value::Type::Number);
    // The slot follows from the letter, as 'C' - 'A' = 2. The number in the text is only compared
    // with it, and the builder goes on to index by the letter.
    const std::int64_t expected = letter - 'A';
    if (WholeNumber(slot, 0, BrindleTableSlots - 1) != expected) {
        slot.place.Refuse(slot.text + " is not the slot of " + Quoted(std::string(1, letter)) + ", " +
                          check::Number(expected));
    }
}

inline void CheckName(const Fields& fields, const char* field, const char* expected) {
    // The names checked here are already settled by the kind, so they choose nothing; a different
    // name means that the text contradicts its own kind number.
    const Value& value = fields.Get(field, Value::Type::String);
    if (value.text != expected) value.place.Refuse(Quoted(value.text) + " is not " + Quoted(expected));
}

// The entries of an array field, which must not be empty.
inline const std::vector<Value>& Entries(const Fields& fields, const char* field, const char* empty) {
    const Value& value = fields.Get(field, Value::Type::Array);
    // The parameter empty is the message for an array without entries. The reference returned
    // leads into the parsed tree.
    if (value.elements.empty()) value.place.Refuse(empty);
    return value.elements;
}

// Builds a structure of kind Kind from ItemT records, entry by entry, each
// part linked at the tail of its chain or into its slot once it is made.
template <int Kind, class ItemT>
class StructBuilder {
public:
    using KindEntry = StructKind<Kind>;
    using Root = typename KindEntry::Root;

    StructBuilder(int itemCount, const Place& countPlace) : itemCount_(itemCount), countPlace_(countPlace) {}
    // The builder owns the structure under root_, so a copy would release the same nodes a second
    // time.
    StructBuilder(const StructBuilder&) = delete;
    StructBuilder& operator=(const StructBuilder&) = delete;
    // After a refusal or a failed allocation root_ holds the part built so far, which is released
    // here. After a successful Build it is null.
    ~StructBuilder() { ReleaseStruct<Kind, ItemT>(root_); }

    Root Build(const std::vector<Value>& first) {
        // The parentheses set the slots to null, so a slot without an entry reads as unused. For
        // the other kinds root_ stays null until the first node is linked.
        if constexpr (KindEntry::First == FirstLevel::LetterTable) root_ = new LetterNode*[BrindleTableSlots]();
        char before = 0;
        // The letter returned becomes the lower bound for the next entry, which keeps the first
        // level in ascending order.
        for (const Value& entry : first) before = FirstLevelEntry(entry, before);
        // ItemChain already stops at the first item too many, so only too few can show up here,
        // such as 3 items under an itemCount of 5.
        if (items_ != itemCount_) {
            countPlace_.Refuse(check::Number(itemCount_) + ", but the structure holds " + check::Number(items_) +
                               " items");
        }
        Root built = root_;
        // Clearing root_ hands the structure to the caller; otherwise the destructor would release
        // what has just been returned.
        root_ = nullptr;
        return built;
    }

private:
    static constexpr bool Tables = KindEntry::Second == SecondLevel::ItemTable;
    // The key under which a first-level node lists what lies below it: the used slots of its
    // ItemTable or the nodes of its LetterNode chain.
    static constexpr const char* SecondKey = Tables ? "slots" : "letters";

    char FirstLevelEntry(const Value& entry, char before) {
        if constexpr (KindEntry::First == FirstLevel::LetterTable) {
            const Fields fields(entry, "a LetterTable slot");
            fields.OnlyThese({"Letter", "slot", "letters"});
            const char letter = ReadLetter(fields, before);
            CheckSlot(fields, letter);
            const auto& below = Entries(fields, "letters", "a used LetterTable slot without a LetterNode");
            // The slot is passed by reference, so the first LetterNode is linked straight into the
            // table that root_ already holds.
            ReadBelow(below, letter, root_[letter - 'A']);
            return letter;
        } else {
            using Node = typename KindEntry::Node;
            const Fields fields(entry, std::string("a ") + KindEntry::FirstName);
            constexpr bool Double = KindEntry::First == FirstLevel::DoubleChain;
            // The fields allowed depend on the kind: Prior appears only for a double chain, and
            // Table with slots only where the second level is an ItemTable.
            if constexpr (Double && Tables) {
                fields.OnlyThese({"Letter", "node", "Prior", "Table", "slots"});
            } else if constexpr (Double) {
                fields.OnlyThese({"Letter", "node", "Prior", "letters"});
            } else if constexpr (Tables) {
                fields.OnlyThese({"Letter", "node", "Table", "slots"});
            } else {
                fields.OnlyThese({"Letter", "node", "letters"});
            }
            const char letter = ReadLetter(fields, before);
            CheckName(fields, "node", KindEntry::FirstName);
            // For the first entry both before and tail_ are still empty; from then on before is
            // the letter of the node tail_ points to. Checking Prior against before therefore
            // checks the very link that is set below.
            if constexpr (Double) CheckPrior(fields, before);
            if constexpr (Tables) CheckName(fields, "Table", "ItemTable");
            const auto& below =
                Entries(fields, SecondKey, Tables ? "an ItemTable without a used slot" : "a node without a LetterNode");
            // The node is linked before anything below it is read, and nothing between its
            // allocation and the link can throw. Its other pointers start as null, so the
            // destructor can release it at any later point.
            Node* node = new Node{};
            node->Letter = static_cast<signed char>(letter);
            // tail_ is still the previous node here, or null for the first one, so Prior has to be
            // set before tail_ moves on. It is kept as void* because the LetterTable branch uses
            // no Node type, and the cast restores the type.
            if constexpr (Double) node->Prior = static_cast<Node*>(tail_);
            (tail_ == nullptr ? root_ : static_cast<Node*>(tail_)->Next) = node;
            tail_ = node;
            if constexpr (Tables) {
                // The table is stored in the linked node at once and its slots start as null. A
                // refusal in ReadBelow then leaves nothing outside the structure. The type of the
                // last argument picks the ReadBelow for tables or the one for chains.
                node->Table = new void*[BrindleTableSlots]();
                ReadBelow(below, letter, node->Table);
            } else {
                ReadBelow(below, letter, node->Letters);
            }
            return letter;
        }
    }

    void CheckPrior(const Fields& fields, char before) {
        // The text gives the node before by its letter: null for the first node, and "B" for one
        // that follows node B.
        const Value& prior = fields.Required("Prior");
        const std::string expected = before == 0 ? "null" : Quoted(std::string(1, before));
        // A string is compared by its text, and any other type is wrong unless it is the null of
        // the first node.
        if (before == 0 ? prior.type != Value::Type::Null
                        : prior.type != Value::Type::String || prior.text != std::string(1, before)) {
            const std::string is =
                prior.type == Value::Type::String ? Quoted(prior.text) : std::string(json::TypeName(prior.type));
            prior.place.Refuse(is + " is not the node before, " + expected);
        }
    }

    // The LetterNode chain of a node or LetterTable slot.
    void ReadBelow(const std::vector<Value>& below, char first, LetterNode*& head) {
        LetterNode* tail = nullptr;
        // The order starts afresh for each chain, so the same second letter may occur under
        // several first letters.
        char before = 0;
        for (const Value& entry : below) {
            const Fields fields(entry, "a LetterNode");
            fields.OnlyThese({"Letter", "node", "items"});
            const char letter = ReadLetter(fields, before);
            CheckName(fields, "node", "LetterNode");
            const auto& items = Entries(fields, "items", "a LetterNode without items");
            // As on the first level, the node is linked before its items are read, so a refusal
            // among them releases it with the rest.
            auto* node = new LetterNode{};
            node->Letter = static_cast<signed char>(letter);
            (tail == nullptr ? head : tail->Next) = node;
            tail = node;
            // Items is passed by reference, and ItemChain puts the first item there. An array
            // without items has been refused above, so a finished node does not stay empty.
            ItemChain(items, first, letter, node->Items);
            before = letter;
        }
    }

    // The used slots of an ItemTable.
    void ReadBelow(const std::vector<Value>& below, char first, void** table) {
        char before = 0;
        for (const Value& entry : below) {
            const Fields fields(entry, "an ItemTable slot");
            fields.OnlyThese({"Letter", "slot", "items"});
            const char letter = ReadLetter(fields, before);
            // The letter is the index below, so it must match the slot the text gives. The table
            // already hangs in its node, and items put into it are released along with it.
            CheckSlot(fields, letter);
            ItemChain(Entries(fields, "items", "a used ItemTable slot without items"), first, letter,
                      table[letter - 'A']);
            before = letter;
        }
    }

    void ItemChain(const std::vector<Value>& items, char first, char second, void*& head) {
        ItemT* tail = nullptr;
        for (const Value& entry : items) {
            // The count is tested before the item is read: with an itemCount of 2, the third item
            // is refused without being built.
            if (items_ == itemCount_) {
                entry.place.Refuse("more items than itemCount, " + check::Number(itemCount_));
            }
            const Fields fields(entry, "an item");
            const Value& record = fields.Get("record", Value::Type::String);
            const int type = ItemTypeNamed(record.text);
            if (type == 0) record.place.Refuse(UnknownRecord(record.text));
            // One item type serves the whole structure, because ItemT is fixed for the builder. A
            // known record of another type gets a message of its own, apart from an unknown name.
            if (type != ItemNumber<ItemT>) {
                record.place.Refuse("an " + record.text + " in a structure of " + RecordName(ItemNumber<ItemT>) +
                                    " items");
            }
            OwnedItem<ItemT> item = ReadItem<ItemT>(Fields(entry, RecordName(type)));
            // This has to follow ReadItem, which has checked that the Id is two words, as
            // CheckPlace relies on. The item still belongs to its OwnedItem, so a refusal here
            // releases it.
            CheckPlace(fields.Get("Id", Value::Type::String), first, second);
            if (tail == nullptr) {
                // The item is linked through get() first and given up through release() below.
                // Nothing between the two throws, so it does not end up with two owners or with
                // none.
                head = item.get();
            } else {
                tail->Next = item.get();
            }
            // The item's own Next is null from ReadItem, so the chain is properly ended after each
            // step. The items keep the order of the array.
            tail = item.release();
            ++items_;
        }
    }

    // An item under its own initials, with an Id no other item holds.
    void CheckPlace(const Value& id, char first, char second) {
        // "Red Fox" belongs under R on the first level and F on the second.
        if (id.text[0] != first || SecondInitial(id.text) != second) {
            id.place.Refuse(Quoted(id.text) + " does not belong under " + Quoted(std::string(1, first)) + " and " +
                            Quoted(std::string(1, second)) + ": items lie under their initials");
        }
        // emplace leaves an existing entry as it is, so earlier gives the line of the first item
        // with this Id. One map serves the whole structure, not one chain.
        const auto [earlier, fresh] = idLines_.emplace(id.text, id.place.line);
        if (!fresh) {
            id.place.Refuse(Quoted(id.text) + " is also the Id of the item on line " +
                            check::Number(static_cast<std::int64_t>(earlier->second)) + ": no two items share an Id");
        }
    }

    int itemCount_;
    // Kept for Build's message, so that a wrong total is reported at itemCount and not at an item.
    Place countPlace_;
    int items_ = 0;
    // Owned by the builder until Build returns it.
    Root root_ = nullptr;
    void* tail_ = nullptr; // the last first-level node so far
    std::unordered_map<std::string, std::size_t> idLines_;
};

inline Replayed ReadStruct(const Value& document) {
    const Fields fields(document, "the structure");
    fields.OnlyThese({"kind", "itemType", "itemCount", "root", "first"});
    const Value& kindValue = fields.Get("kind", Value::Type::Number);
    const int kind = Int32(kindValue);
    // The ranges are judged before the visits below, because a visitor is not called for a number
    // it does not know and root would stay null.
    if (kind < FirstStructKind || kind > LastStructKind) kindValue.place.Refuse(check::UnknownStructKind(kind));
    const Value& typeValue = fields.Get("itemType", Value::Type::Number);
    const int type = Int32(typeValue);
    if (type < FirstItemType || type > LastItemType) typeValue.place.Refuse(check::UnknownItemType(type));
    const Value& count = fields.Get("itemCount", Value::Type::Number);
    const int itemCount = Int32(count, MinItemCount, MaxItemCount);
    const std::vector<Value>& first = fields.Get("first", Value::Type::Array).elements;
    Replayed replayed{kind, type, nullptr};
    VisitStructKind(kind, [&](auto kindEntry) {
        using KindEntry = decltype(kindEntry);
        // What root must be named depends on the kind, so it can be checked only here, where the
        // kind is a type.
        CheckName(fields, "root", KindEntry::FirstName);
        VisitItemType(type, [&](auto tag) {
            // The builder lives only inside this call. When Build throws, its destructor releases
            // the unfinished structure on the way out.
            StructBuilder<KindEntry::Number, typename decltype(tag)::type> builder(itemCount, count.place);
            replayed.root = builder.Build(first);
        });
    });
    return replayed;
}

inline Replayed Read(std::string_view text) {
    // The tree must last until reading is done, since Fields and the entry arrays refer into it.
    // The result does not depend on it, because the texts are copied into the records.
    const Value document = json::Reader(text).Document();
    if (document.type == Value::Type::Object) {
        // The whole object is searched for kind before record is considered, so the order of the
        // members does not matter. An object with both is read as a structure, and ReadStruct then
        // refuses record as an unknown field.
        for (const json::Member& member : document.members) {
            if (member.key == "kind") return ReadStruct(document);
        }
        for (const json::Member& member : document.members) {
            if (member.key == "record") return ReadItemAlone(document);
        }
    }
    // Refuse does not return, so the function needs no result for a document that is neither.
    document.place.Refuse("neither a structure (an object with \"kind\") nor an item (an object with \"record\")");
}

} // namespace brindle::detail::replay

#endif
