// Checking an item or a whole structure against the rules that everything
// the library hands out satisfies and that a client's sound edit keeps: for
// code that inserts, removes or relinks items and wants to know afterwards
// whether the structure is still sound, and if not, what broke and where.
//
// The checks only read. They end on a cycle through any link, and on a
// chain or block reached from two places, instead of looping. They cannot
// tell freed or dangling pointers from live ones: run the client's code
// under AddressSanitizer or valgrind for those.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_CHECK_HPP)
#define BRINDLE_CHECK_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "brindle.h"
#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"

namespace brindle {

struct CheckReport {
    bool ok = true;
    std::string problem; // empty when ok; otherwise one line: the first broken rule and where
    explicit operator bool() const noexcept { return ok; }
};

namespace detail::check {

// ---- Texts for messages -------------------------------------------------

inline void AppendEscaped(std::string& out, char c) {
    static const char hex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
        out += c;
    } else {
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
}

// A text in double quotes, with anything not printable as \xHH.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) AppendEscaped(out, c);
    return out + '"';
}

// A letter in single quotes, as a node holds it: 'C', or '\x00'.
inline std::string Letter(int letter) {
    std::string out = "'";
    if (letter == '\'') {
        out += "\\'";
    } else {
        AppendEscaped(out, static_cast<char>(letter));
    }
    return out + '\'';
}

inline std::string Number(std::int64_t value) { return std::to_string(value); }

// ---- Times and dates, as the library writes them ------------------------

inline bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

inline int DaysInMonth(std::int32_t month, std::int32_t year) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Empty when the time of day is valid, else what is wrong with it.
inline std::string TimeProblem(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    if (hour < 0 || hour > 23) return "hour " + Number(hour) + " is not 0 to 23";
    if (minute < 0 || minute > 59) return "minute " + Number(minute) + " is not 0 to 59";
    if (second < 0 || second > 59) return "second " + Number(second) + " is not 0 to 59";
    return {};
}

// Empty when the date is a real day of the Gregorian calendar in a year
// from 0 on, else what is wrong with it.
inline std::string DateProblem(std::int32_t day, std::int32_t month, std::int32_t year) {
    if (year < 0) return "year " + Number(year) + " is below 0";
    if (month < 1 || month > 12) return "month " + Number(month) + " is not 1 to 12";
    if (day < 1 || day > DaysInMonth(month, year)) {
        return "day " + Number(day) + " is not a day of month " + Number(month) + " of " + Number(year);
    }
    return {};
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline int TwoDigits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }

// "hh:mm:ss" of a valid time of day, exactly.
inline std::string ClockTextProblem(const char* text) {
    const std::string_view form = "00:00:00";
    const std::string_view given = text;
    bool written = given.size() == form.size();
    for (std::size_t k = 0; written && k < form.size(); ++k) {
        written = form[k] == ':' ? given[k] == ':' : IsDigit(given[k]);
    }
    if (!written) return Quoted(given) + " is not written hh:mm:ss";
    const std::string wrong = TimeProblem(TwoDigits(text), TwoDigits(text + 3), TwoDigits(text + 6));
    return wrong.empty() ? wrong : Quoted(given) + ": " + wrong;
}

// "dd-mm-" and the year in plain decimal without leading zeros, of a valid
// date, exactly.
inline std::string DateTextProblem(const char* text) {
    const std::string_view given = text;
    bool written = given.size() >= 7 && IsDigit(given[0]) && IsDigit(given[1]) && given[2] == '-' &&
                   IsDigit(given[3]) && IsDigit(given[4]) && given[5] == '-';
    const std::string_view yearText = written ? given.substr(6) : std::string_view();
    written = written && yearText.size() <= 10 && (yearText[0] != '0' || yearText.size() == 1);
    std::int64_t year = 0;
    for (std::size_t k = 0; written && k < yearText.size(); ++k) {
        written = IsDigit(yearText[k]);
        year = year * 10 + (yearText[k] - '0');
    }
    if (!written || year > INT32_MAX) return Quoted(given) + " is not written dd-mm-year";
    const std::string wrong = DateProblem(TwoDigits(text), TwoDigits(text + 3), static_cast<std::int32_t>(year));
    return wrong.empty() ? wrong : Quoted(given) + ": " + wrong;
}

// The month number of an abbreviation in its four characters, or 0.
inline int MonthOfAbbr(const char (&month)[4]) {
    for (int k = 0; k < 12; ++k) {
        if (std::memcmp(month, MonthAbbreviations[k], sizeof month) == 0) return k + 1;
    }
    return 0;
}

inline int MonthOfName(const char* month) {
    for (int k = 0; k < 12; ++k) {
        if (std::strcmp(month, MonthNamesInFull[k]) == 0) return k + 1;
    }
    return 0;
}

// ---- Items ----------------------------------------------------------------

// A hash table with open addressing and linear probing that grows at half
// full. A check inserts an entry for every node, table, item and owned part
// it meets; node-based standard containers would spend most of a large
// check allocating.
template <class Entry, class Traits>
class FlatTable {
public:
    // Inserts entry unless an equal one is there. Returns the entry in the
    // table (valid until the next insertion) and whether it was inserted.
    std::pair<const Entry*, bool> Insert(const Entry& entry) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Traits::Hash(entry) & mask;; at = (at + 1) & mask) {
            Entry& slot = slots_[at];
            if (Traits::IsEmpty(slot)) {
                slot = entry;
                ++size_;
                return {&slot, true};
            }
            if (Traits::Equal(slot, entry)) return {&slot, false};
        }
    }

    bool Contains(const Entry& entry) const {
        if (slots_.empty()) return false;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Traits::Hash(entry) & mask; !Traits::IsEmpty(slots_[at]); at = (at + 1) & mask) {
            if (Traits::Equal(slots_[at], entry)) return true;
        }
        return false;
    }

private:
    void Grow() {
        std::vector<Entry> old(slots_.empty() ? 64 : slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (const Entry& entry : old) {
            if (!Traits::IsEmpty(entry)) Insert(entry);
        }
    }

    std::vector<Entry> slots_; // a power of two of them
    std::size_t size_ = 0;
};

inline std::size_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return static_cast<std::size_t>(value);
}

struct AddressTraits {
    static std::size_t Hash(const void* address) { return Mix(reinterpret_cast<std::uintptr_t>(address)); }
    static bool IsEmpty(const void* address) { return address == nullptr; }
    static bool Equal(const void* a, const void* b) { return a == b; }
};

// The blocks met so far. Every block belongs to one place in what is
// checked: the blocks an item owns to that item alone.
using Blocks = FlatTable<const void*, AddressTraits>;

inline bool FirstHolder(Blocks& blocks, const void* block) { return blocks.Insert(block).second; }

// An identifier met in a structure, and where: its chain's number in walk
// order and its place in the chain.
struct IdMet {
    const char* id = nullptr;
    std::size_t hash = 0;
    int chain = 0;
    int index = 0;
};

inline std::size_t HashOfText(const char* text) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (; *text != '\0'; ++text) hash = (hash ^ static_cast<unsigned char>(*text)) * 1099511628211ULL;
    return Mix(hash);
}

struct IdTraits {
    static std::size_t Hash(const IdMet& met) { return met.hash; }
    static bool IsEmpty(const IdMet& met) { return met.id == nullptr; }
    static bool Equal(const IdMet& a, const IdMet& b) { return a.hash == b.hash && std::strcmp(a.id, b.id) == 0; }
};

inline std::string SharedPart(const char* field) {
    return std::string(field) + " is also held by another part of what is checked";
}

inline std::string IdProblem(const char* id, Blocks& blocks) {
    if (id == nullptr) return "Id is null";
    if (!FirstHolder(blocks, id)) return SharedPart("Id text");
    if (!IsCapitalLetter(id[0])) return "Id does not start with a capital A to Z";
    const char* space = std::strchr(id, ' ');
    if (space == nullptr) return "Id has no space between two words";
    if (std::strchr(space + 1, ' ') != nullptr) return "Id has more than one space";
    if (!IsCapitalLetter(space[1])) return "second word of Id does not start with a capital A to Z";
    return {};
}

inline std::string Within(const char* field, const std::string& wrong) {
    return wrong.empty() ? wrong : std::string(field) + ": " + wrong;
}

inline std::string ClockProblem(const ClockTime& clock) {
    return Within("Clock", TimeProblem(clock.Hour, clock.Min, clock.Sec));
}
inline std::string CalendarProblem(const NumDate& date) {
    return Within("Calendar", DateProblem(date.Day, date.Month, date.Year));
}

inline std::string CalendarProblem(const AbbrDate& date) {
    const int month = MonthOfAbbr(date.Month);
    if (month == 0) {
        const void* end = std::memchr(date.Month, '\0', sizeof date.Month);
        const std::size_t length =
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - date.Month) : sizeof date.Month;
        return "Calendar: month " + Quoted(std::string_view(date.Month, length)) + " is not one of \"Jan\" ... \"Dec\"";
    }
    return Within("Calendar", DateProblem(date.Day, month, date.Year));
}

inline std::string CalendarProblem(const NameDate& date, Blocks& blocks) {
    if (date.Month == nullptr) return "Calendar: Month is null";
    if (!FirstHolder(blocks, date.Month)) return SharedPart("Calendar's Month text");
    const int month = MonthOfName(date.Month);
    if (month == 0) return "Calendar: month " + Quoted(date.Month) + " is not one of \"January\" ... \"December\"";
    return Within("Calendar", DateProblem(date.Day, month, date.Year));
}

// An owned sub-record: not null, held by this item alone, then sound itself.
template <class Part, class Check>
std::string OwnedProblem(const char* field, const Part* part, Blocks& blocks, Check check) {
    if (part == nullptr) return std::string(field) + " is null";
    if (!FirstHolder(blocks, part)) return SharedPart(field);
    return check(*part);
}

// An owned text, and how it must be written.
inline std::string OwnedTextProblem(const char* field, const char* text, Blocks& blocks,
                                    std::string (*written)(const char*)) {
    return OwnedProblem(field, text, blocks, [&](const char&) { return Within(field, written(text)); });
}

inline std::string ThirdFieldProblem(const Item1& item, Blocks& blocks) {
    return OwnedTextProblem("Clock", item.Clock, blocks, ClockTextProblem);
}
inline std::string ThirdFieldProblem(const Item2& item, Blocks& blocks) {
    return OwnedProblem("Clock", item.Clock, blocks, [](const ClockTime& clock) { return ClockProblem(clock); });
}
inline std::string ThirdFieldProblem(const Item3& item, Blocks&) { return ClockProblem(item.Clock); }
inline std::string ThirdFieldProblem(const Item4& item, Blocks& blocks) {
    return OwnedTextProblem("Calendar", item.Calendar, blocks, DateTextProblem);
}
inline std::string ThirdFieldProblem(const Item5& item, Blocks& blocks) {
    return OwnedProblem("Calendar", item.Calendar, blocks, [](const NumDate& date) { return CalendarProblem(date); });
}
inline std::string ThirdFieldProblem(const Item6& item, Blocks&) { return CalendarProblem(item.Calendar); }
inline std::string ThirdFieldProblem(const Item7& item, Blocks& blocks) {
    return OwnedProblem("Calendar", item.Calendar, blocks, [](const AbbrDate& date) { return CalendarProblem(date); });
}
inline std::string ThirdFieldProblem(const Item8& item, Blocks&) { return CalendarProblem(item.Calendar); }
inline std::string ThirdFieldProblem(const Item9& item, Blocks& blocks) {
    return OwnedProblem("Calendar", item.Calendar, blocks,
                        [&](const NameDate& date) { return CalendarProblem(date, blocks); });
}
inline std::string ThirdFieldProblem(const Item10& item, Blocks& blocks) {
    return CalendarProblem(item.Calendar, blocks);
}

// Empty when the item is sound, else its first broken rule: the Id, then
// the third field. Next is not followed.
template <class ItemT>
std::string ItemProblem(const ItemT& item, Blocks& blocks) {
    std::string wrong = IdProblem(item.Id, blocks);
    return wrong.empty() ? ThirdFieldProblem(item, blocks) : wrong;
}

// How an item is named in a message: by its type or its place in its chain,
// and by its Id when it has one.
inline std::string ItemLabel(std::string name, const char* id) {
    return id == nullptr ? name : name + ' ' + Quoted(id);
}

inline CheckReport Failed(std::string problem) { return {false, std::move(problem)}; }

inline std::string UnknownItemType(int itemType) {
    return "unknown item type " + Number(itemType) + " (item types are 1 to 10)";
}

// ---- Structures -------------------------------------------------------------

// What a walk is for: checking stops at the first broken rule; collecting
// the identifiers ignores broken rules and stops only where a link leads
// back into what was walked already.
enum class Purpose { Check, Collect };

// The record names of the first-level nodes, for messages.
template <class Node>
inline constexpr const char* NodeName = "";
template <>
inline constexpr const char* NodeName<GroupNode> = "GroupNode";
template <>
inline constexpr const char* NodeName<TableNode> = "TableNode";
template <>
inline constexpr const char* NodeName<DoubleGroupNode> = "DoubleGroupNode";
template <>
inline constexpr const char* NodeName<DoubleTableNode> = "DoubleTableNode";

template <class Node>
inline constexpr bool HasPrior = std::is_same_v<Node, DoubleGroupNode> || std::is_same_v<Node, DoubleTableNode>;

// One walk over a structure of ItemT records, in the order the structure
// is laid out: the first-level chain (or the LetterTable's slots), below
// each node its LetterNode chain (or its ItemTable's slots), below those
// the item chains.
template <class ItemT>
class StructWalk {
public:
    explicit StructWalk(Purpose purpose) : purpose_(purpose) {}

    template <class Node>
    void FirstLevel(const Node* root) {
        const Node* previous = nullptr;
        for (const Node* node = root; node != nullptr && !stopped_; previous = node, node = node->Next) {
            const std::size_t mark = Enter(std::string(NodeName<Node>) + ' ' + Letter(node->Letter));
            if (!FirstVisit(node)) {
                Revisit("Next leads back to this node");
            } else if (LetterInOrder(node->Letter, previous ? previous->Letter : 0)) {
                if constexpr (HasPrior<Node>) CheckPrior(node->Prior, previous);
                if (!stopped_) Below(*node);
            }
            Leave(mark);
        }
    }

    void LetterTableRoot(LetterNode* const* table) {
        if (table == nullptr) return Broken("LetterTable is null: a structure of kind 3 always has one");
        if (!FirstVisit(table)) return;
        for (int slot = 0; slot < BrindleTableSlots && !stopped_; ++slot) {
            if (table[slot] == nullptr) continue;
            const std::size_t mark = Enter("LetterTable slot " + Letter('A' + slot));
            LetterChain(table[slot], static_cast<char>('A' + slot));
            Leave(mark);
        }
    }

    // The count rule, once the walk is over.
    void ExpectCount(int expectedItems) {
        if (stopped_ || expectedItems < 0 || items_ == expectedItems) return;
        Broken("structure holds " + Number(items_) + " items, expected " + Number(expectedItems));
    }

    CheckReport Report() && { return problem_.empty() ? CheckReport{} : Failed(std::move(problem_)); }
    std::vector<std::string> Ids() && { return std::move(ids_); }

private:
    // ---- where the walk is, for messages
    std::size_t Enter(const std::string& part) {
        const std::size_t mark = place_.size();
        if (!place_.empty()) place_ += " > ";
        place_ += part;
        return mark;
    }
    void Leave(std::size_t mark) { place_.resize(mark); }

    // A broken rule at the current place. Checking stops at the first, and
    // keeps it.
    void Broken(const std::string& what) {
        if (stopped_ || purpose_ != Purpose::Check) return;
        problem_ = place_.empty() ? what : place_ + ": " + what;
        stopped_ = true;
    }
    // A link that leads back into what was walked: every walk stops here.
    void Revisit(const std::string& what) {
        Broken(what);
        stopped_ = true;
    }
    bool FirstVisit(const void* block) { return FirstHolder(blocks_, block); }
    bool Checking() const { return purpose_ == Purpose::Check; }

    // A node's letter: a capital, after the one before it in its chain
    // (0 for the first). False when checking has stopped.
    bool LetterInOrder(int letter, int before) {
        if (!Checking()) return true;
        if (!IsCapitalLetter(static_cast<char>(letter))) {
            Broken("letter is not a capital A to Z");
        } else if (before != 0 && letter <= before) {
            Broken("letter does not come after " + Letter(before) + ": letters must ascend");
        }
        return !stopped_;
    }

    // Prior is read through only when it leads to a node met already, so
    // that a Prior left on a released node is reported, not followed.
    template <class Node>
    void CheckPrior(const Node* prior, const Node* previous) {
        if (!Checking() || prior == previous) return;
        const std::string expected = previous == nullptr ? "null" : Letter(previous->Letter);
        if (prior == nullptr) return Broken("Prior is null, expected " + expected);
        if (!blocks_.Contains(prior)) return Broken("Prior points to no node met so far, expected " + expected);
        const std::string is = Letter(prior->Letter);
        if (is == expected) return Broken("Prior is a node " + is + " other than the one before");
        Broken("Prior is " + is + ", expected " + expected);
    }

    template <class Group>
    void GroupBelow(const Group& node) {
        if (node.Letters == nullptr) return Broken("no LetterNode below (Letters is null)");
        LetterChain(node.Letters, static_cast<char>(node.Letter));
    }
    void Below(const GroupNode& node) { GroupBelow(node); }
    void Below(const DoubleGroupNode& node) { GroupBelow(node); }
    void Below(const TableNode& node) { ItemTable(node.Table, static_cast<char>(node.Letter)); }
    void Below(const DoubleTableNode& node) { ItemTable(node.Table, static_cast<char>(node.Letter)); }

    void LetterChain(const LetterNode* head, char first) {
        int before = 0;
        for (const LetterNode* node = head; node != nullptr && !stopped_; before = node->Letter, node = node->Next) {
            const std::size_t mark = Enter("LetterNode " + Letter(node->Letter));
            if (!FirstVisit(node)) {
                Revisit("reached a second time: a cycle in Next, or a chain linked from two places");
            } else if (LetterInOrder(node->Letter, before)) {
                if (node->Items == nullptr) {
                    Broken("no items (Items is null)");
                } else {
                    ItemChain(node->Items, first, static_cast<char>(node->Letter));
                }
            }
            Leave(mark);
        }
    }

    void ItemTable(void* const* table, char first) {
        if (table == nullptr) return Broken("no ItemTable below (Table is null)");
        if (!FirstVisit(table)) return Revisit("ItemTable reached a second time: it is linked from two places");
        bool used = false;
        for (int slot = 0; slot < BrindleTableSlots && !stopped_; ++slot) {
            if (table[slot] == nullptr) continue;
            used = true;
            const std::size_t mark = Enter("slot " + Letter('A' + slot));
            ItemChain(table[slot], first, static_cast<char>('A' + slot));
            Leave(mark);
        }
        if (!used) Broken("ItemTable has no used slot");
    }

    // An item chain filed under the initials first and second.
    void ItemChain(const void* head, char first, char second) {
        ++chains_;
        int index = 1;
        for (auto* item = static_cast<const ItemT*>(head); item != nullptr && !stopped_; item = item->Next, ++index) {
            if (!FirstVisit(item)) {
                ItemBroken(index, *item, "reached a second time: a cycle in Next, or a chain linked from two places");
                stopped_ = true;
                return;
            }
            ++items_;
            if (!Checking()) {
                if (item->Id != nullptr) ids_.emplace_back(item->Id);
                continue;
            }
            const std::string wrong = ItemProblem(*item, blocks_);
            if (!wrong.empty()) return ItemBroken(index, *item, wrong);
            const char* space = std::strchr(item->Id, ' ');
            if (item->Id[0] != first) {
                return ItemBroken(index, *item,
                                  "first initial " + Letter(item->Id[0]) + " does not belong under " + Letter(first));
            }
            if (space[1] != second) {
                return ItemBroken(index, *item,
                                  "second initial " + Letter(space[1]) + " does not belong under " + Letter(second));
            }
            const auto [earlier, fresh] = idsMet_.Insert(IdMet{item->Id, HashOfText(item->Id), chains_, index});
            if (!fresh) {
                const bool sameChain = earlier->chain == chains_;
                return ItemBroken(index, *item,
                                  "identifier already used by " +
                                      (sameChain ? "item " + Number(earlier->index) + " of this chain"
                                                 : std::string("an item met earlier")));
            }
        }
    }

    void ItemBroken(int index, const ItemT& item, const std::string& what) {
        const std::size_t mark = Enter(ItemLabel("item " + Number(index), item.Id));
        Broken(what);
        Leave(mark);
    }

    Purpose purpose_;
    bool stopped_ = false;
    int items_ = 0;
    int chains_ = 0;
    std::string place_;
    std::string problem_;
    Blocks blocks_; // every node, table, item and owned part met
    FlatTable<IdMet, IdTraits> idsMet_;
    std::vector<std::string> ids_;
};

template <class ItemT>
void WalkStruct(StructWalk<ItemT>& walk, int structKind, const void* root) {
    switch (structKind) {
    case 1: walk.FirstLevel(static_cast<const GroupNode*>(root)); break;
    case 2: walk.FirstLevel(static_cast<const TableNode*>(root)); break;
    case 3: walk.LetterTableRoot(static_cast<LetterNode* const*>(root)); break;
    case 4: walk.FirstLevel(static_cast<const DoubleGroupNode*>(root)); break;
    case 5: walk.FirstLevel(static_cast<const DoubleTableNode*>(root)); break;
    default: break;
    }
}

template <class ItemT>
CheckReport CheckAnyStruct(int structKind, const void* root, int expectedItems) {
    StructWalk<ItemT> walk(Purpose::Check);
    WalkStruct(walk, structKind, root);
    walk.ExpectCount(expectedItems);
    return std::move(walk).Report();
}

inline bool IsStructKind(int structKind) { return structKind >= 1 && structKind <= 5; }

} // namespace detail::check

// ---- Items ---------------------------------------------------------------------

// One item (Item1 ... Item10): its Id is two words split by exactly one space,
// each starting with a capital A to Z; its third field is a valid time of
// day or date, in its record's form and with the library's texts; no owned
// part is null or shared. Next is not followed.
template <class ItemT, std::enable_if_t<(ItemNumber<ItemT> > 0), int> = 0>
CheckReport CheckItem(const ItemT* item) {
    using namespace detail::check;
    const std::string name = "Item" + Number(ItemNumber<ItemT>);
    if (item == nullptr) return Failed(name + " is null");
    Blocks blocks;
    const std::string wrong = ItemProblem(*item, blocks);
    return wrong.empty() ? CheckReport{} : Failed(ItemLabel(name, item->Id) + ": " + wrong);
}

// The same, for an item type known at run time.
inline CheckReport CheckItem(int itemType, const void* item) {
    CheckReport report = detail::check::Failed(detail::check::UnknownItemType(itemType));
    VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        report = CheckItem(static_cast<const ItemT*>(item));
    });
    return report;
}

// ---- Structures -------------------------------------------------------------------

// A whole structure of ItemT records. Letters of both levels are capitals,
// strictly ascending along their chains; in kinds 4 and 5 Prior mirrors Next
// and the first node's Prior is null; nothing below a node is empty; every
// item lies in the chain its two initials select, passes CheckItem, and has
// an Id of its own over the whole structure; and the structure holds
// expectedItems items unless that is negative. A null root of kinds 1, 2, 4
// and 5 is an empty structure. The first broken rule met in walk order is
// reported, with the place where it broke.
template <class ItemT>
CheckReport CheckStruct1(const GroupNode* root, int expectedItems = -1) {
    return detail::check::CheckAnyStruct<ItemT>(1, root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct2(const TableNode* root, int expectedItems = -1) {
    return detail::check::CheckAnyStruct<ItemT>(2, root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct3(LetterNode* const* root, int expectedItems = -1) {
    return detail::check::CheckAnyStruct<ItemT>(3, root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct4(const DoubleGroupNode* root, int expectedItems = -1) {
    return detail::check::CheckAnyStruct<ItemT>(4, root, expectedItems);
}
template <class ItemT>
CheckReport CheckStruct5(const DoubleTableNode* root, int expectedItems = -1) {
    return detail::check::CheckAnyStruct<ItemT>(5, root, expectedItems);
}

// The same, for a structure kind (1 to 5) and item type (1 to 10) known at
// run time.
inline CheckReport CheckStruct(int structKind, int itemType, const void* root, int expectedItems = -1) {
    using namespace detail::check;
    if (!IsStructKind(structKind)) {
        return Failed("unknown structure kind " + Number(structKind) + " (structure kinds are 1 to 5)");
    }
    CheckReport report = Failed(UnknownItemType(itemType));
    VisitItemType(itemType, [&](auto tag) {
        report = CheckAnyStruct<typename decltype(tag)::type>(structKind, root, expectedItems);
    });
    return report;
}

// The Id of every item of a structure, in walk order (items without an Id
// are left out). Nothing for an unknown kind or item type; where a link
// leads back into what was walked already, the list stops, so every item
// is listed once.
inline std::vector<std::string> CollectIds(int structKind, int itemType, const void* root) {
    using namespace detail::check;
    std::vector<std::string> ids;
    if (!IsStructKind(structKind)) return ids;
    VisitItemType(itemType, [&](auto tag) {
        StructWalk<typename decltype(tag)::type> walk(Purpose::Collect);
        WalkStruct(walk, structKind, root);
        ids = std::move(walk).Ids();
    });
    return ids;
}

} // namespace brindle

#endif
