/*
 * Walks a finished structure of any of five kinds and reports what breaks its rules, or renders it
 * as text. CheckStructure picks the item type and CheckAny the layout; templates then descend from
 * first letter to second letter to item chain, adding up the items on the way back. Problems are
 * appended to one CheckReport and the walk mostly goes on, so one run can list several. The same
 * report gathers the Ids for the duplicate test at the end. ShapeOf takes a similar path but only
 * builds strings.
 */
#include "support/structure_check.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <type_traits>

#include "brindle.h"
#include "brindle/item_types.hpp"

namespace brindle::testing {
namespace {

constexpr const char* MonthAbbrs[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// month must be 1 to 12, as it indexes days directly. 2019 % 4 is 3, so February 2019 has 28 days;
// 2000 would have 29 by the rule of 400, and 1900 only 28.
int DaysIn(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

void Problem(CheckReport& report, const std::string& what) { report.problems.push_back(what); }

// An Id needs exactly one space, with a capital at the start and right after the space: "Alice
// Blue" passes, "Alice" and "Alice Sky Blue" do not. The null test on space comes first, since the
// later tests read past it. A malformed Id is still recorded for the duplicate test; a null one is
// not.
void CheckId(const char* id, CheckReport& report) {
    if (id == nullptr) return Problem(report, "null Id");
    const char* space = std::strchr(id, ' ');
    if (space == nullptr || std::strchr(space + 1, ' ') != nullptr || !IsCapital(id[0]) || !IsCapital(space[1])) {
        Problem(report, std::string("bad Id '") + id + "'");
    }
    report.ids.emplace_back(id);
}

void CheckClock(int hour, int min, int sec, CheckReport& report) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59) {
        Problem(report,
                "time out of range: " + std::to_string(hour) + ":" + std::to_string(min) + ":" + std::to_string(sec));
    }
}

void CheckDate(int day, int month, int year, CheckReport& report) {
    // The month range is tested before DaysIn is called, which would otherwise read outside its
    // table. 31-4-2019 fails on the day, as DaysIn gives 30.
    if (year != 2019 || month < 1 || month > 12 || day < 1 || day > DaysIn(month, year)) {
        Problem(report,
                "date out of range: " + std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year));
    }
}

// Gives 1 to 12, or 0 for no match; the table must hold twelve entries in calendar order. "Mar"
// matches at k = 2 and gives 3.
int MonthOfText(const char* text, const char* const* table) {
    for (int k = 0; k < 12; ++k) {
        if (std::strcmp(text, table[k]) == 0) return k + 1;
    }
    return 0;
}

void CheckClockText(const char* text, CheckReport& report) {
    int hour = -1, min = -1, sec = -1, end = 0;
    // %n stores the characters consumed and does not add to the count of 3. "1:02:03x" has 8
    // characters and three numbers, but the scan ends at 7, so it is rejected; "1:02: 03" is
    // consumed to 8 and fails on text[2].
    if (text == nullptr || std::strlen(text) != 8 || std::sscanf(text, "%2d:%2d:%2d%n", &hour, &min, &sec, &end) != 3 ||
        end != 8 || text[2] != ':') {
        return Problem(report, std::string("bad time text '") + (text ? text : "(null)") + "'");
    }
    CheckClock(hour, min, sec, report);
}

void CheckDateText(const char* text, CheckReport& report) {
    int day = 0, month = 0, year = 0, end = 0;
    if (text == nullptr || std::strlen(text) != 10 ||
        std::sscanf(text, "%2d-%2d-%4d%n", &day, &month, &year, &end) != 3 || end != 10) {
        return Problem(report, std::string("bad date text '") + (text ? text : "(null)") + "'");
    }
    CheckDate(day, month, year, report);
}

void CheckAbbrDate(const AbbrDate& date, CheckReport& report) {
    // The terminator is looked for first, because strcmp needs one; a longer text counts as no
    // month.
    const int month = date.Month[3] == '\0' ? MonthOfText(date.Month, MonthAbbrs) : 0;
    if (month == 0) return Problem(report, "bad month abbreviation");
    CheckDate(date.Day, month, date.Year, report);
}

void CheckNameDate(const NameDate& date, CheckReport& report) {
    const int month = date.Month != nullptr ? MonthOfText(date.Month, MonthNames) : 0;
    if (month == 0) return Problem(report, "bad month name");
    CheckDate(date.Day, month, date.Year, report);
}

// One overload per item type, chosen at compile time in CheckItem. Items 1 to 3 carry a time and 4
// to 10 a date; where the field is a pointer, it is tested for null before it is followed.
void CheckThird(const Item1& item, CheckReport& report) { CheckClockText(item.Clock, report); }
void CheckThird(const Item2& item, CheckReport& report) {
    if (item.Clock == nullptr) return Problem(report, "null Clock");
    CheckClock(item.Clock->Hour, item.Clock->Min, item.Clock->Sec, report);
}
void CheckThird(const Item3& item, CheckReport& report) {
    CheckClock(item.Clock.Hour, item.Clock.Min, item.Clock.Sec, report);
}
void CheckThird(const Item4& item, CheckReport& report) { CheckDateText(item.Calendar, report); }
void CheckThird(const Item5& item, CheckReport& report) {
    if (item.Calendar == nullptr) return Problem(report, "null Calendar");
    CheckDate(item.Calendar->Day, item.Calendar->Month, item.Calendar->Year, report);
}
void CheckThird(const Item6& item, CheckReport& report) {
    CheckDate(item.Calendar.Day, item.Calendar.Month, item.Calendar.Year, report);
}
void CheckThird(const Item7& item, CheckReport& report) {
    if (item.Calendar == nullptr) return Problem(report, "null Calendar");
    CheckAbbrDate(*item.Calendar, report);
}
void CheckThird(const Item8& item, CheckReport& report) { CheckAbbrDate(item.Calendar, report); }
void CheckThird(const Item9& item, CheckReport& report) {
    if (item.Calendar == nullptr) return Problem(report, "null Calendar");
    CheckNameDate(*item.Calendar, report);
}
void CheckThird(const Item10& item, CheckReport& report) { CheckNameDate(item.Calendar, report); }

// Walks an item chain, checking that every item's initials are first and second.
template <class ItemT>
int CheckChain(const void* head, char first, char second, CheckReport& report) {
    // An empty chain is a problem, as a letter without items should have no node or slot. The loop
    // then does nothing and 0 is returned.
    if (head == nullptr) Problem(report, std::string("empty item chain at ") + first + second);
    int count = 0;
    for (auto* item = static_cast<const ItemT*>(head); item != nullptr; item = item->Next, ++count) {
        CheckItem(ItemNumber<ItemT>, item, report);
        // CheckItem reports a null Id but does not stop the walk, so it is guarded again here.
        // "Amy Dune" under A and B is reported, as the letter after its space is D.
        const char* space = item->Id ? std::strchr(item->Id, ' ') : nullptr;
        if (space == nullptr || item->Id[0] != first || space[1] != second) {
            Problem(report, std::string("item '") + (item->Id ? item->Id : "") + "' filed under " + first + second);
        }
        // Ends the walk on a chain that loops back. count is 0 at the first item, so this fires at
        // the 1002nd; the comma runs the void call and then returns count.
        if (count > 1000) return Problem(report, "item chain does not end"), count;
    }
    return count;
}

// Checks an ascending chain of capitals with right Prior links where the
// nodes have them.
template <class Node>
void CheckLetterChain(const Node* head, CheckReport& report) {
    if (head == nullptr) return Problem(report, "empty letter chain");
    // 0 is below any capital, so the first letter passes; the later comparison also catches a
    // letter that appears twice.
    int previous = 0;
    for (const Node* node = head; node != nullptr; node = node->Next) {
        if (!IsCapital(static_cast<char>(node->Letter))) Problem(report, "letter outside A to Z");
        if (node->Letter <= previous) Problem(report, "letters do not ascend");
        previous = node->Letter;
        // Node types without a Prior drop this part at compile time. Checking each successor's
        // Prior against the current node covers every link: in A, C, M, node A checks C and node C
        // checks M.
        if constexpr (std::is_same_v<Node, DoubleGroupNode> || std::is_same_v<Node, DoubleTableNode>) {
            if (node == head && node->Prior != nullptr) Problem(report, "head has a Prior");
            if (node->Next != nullptr && node->Next->Prior != node) Problem(report, "wrong Prior link");
        }
    }
}

template <class ItemT>
int CheckLetters(const LetterNode* head, char first, CheckReport& report) {
    CheckLetterChain(head, report);
    int count = 0;
    for (const LetterNode* node = head; node != nullptr; node = node->Next) {
        count += CheckChain<ItemT>(node->Items, first, static_cast<char>(node->Letter), report);
    }
    return count;
}

template <class ItemT>
int CheckTable(void* const* table, char first, CheckReport& report) {
    if (table == nullptr) return Problem(report, "null ItemTable"), 0;
    int count = 0, used = 0;
    // Slot 0 stands for 'A' and slot 3 for 'D'. Null slots are normal, but a table with none in
    // use is a problem, as its node would then hold no items.
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        if (table[slot] == nullptr) continue;
        ++used;
        count += CheckChain<ItemT>(table[slot], first, static_cast<char>('A' + slot), report);
    }
    if (used == 0) Problem(report, "ItemTable without items");
    return count;
}

// The four overloads let CheckFirstLevel treat all node types alike: group nodes lead to a chain
// of letters, table nodes to an array of slots. The node's own letter becomes the first initial
// expected below.
template <class ItemT>
int CheckBelow(const GroupNode& node, CheckReport& r) {
    return CheckLetters<ItemT>(node.Letters, static_cast<char>(node.Letter), r);
}
template <class ItemT>
int CheckBelow(const DoubleGroupNode& node, CheckReport& r) {
    return CheckLetters<ItemT>(node.Letters, static_cast<char>(node.Letter), r);
}
template <class ItemT>
int CheckBelow(const TableNode& node, CheckReport& r) {
    return CheckTable<ItemT>(node.Table, static_cast<char>(node.Letter), r);
}
template <class ItemT>
int CheckBelow(const DoubleTableNode& node, CheckReport& r) {
    return CheckTable<ItemT>(node.Table, static_cast<char>(node.Letter), r);
}

template <class ItemT, class Node>
int CheckFirstLevel(const Node* root, CheckReport& report) {
    CheckLetterChain(root, report);
    int count = 0;
    for (const Node* node = root; node != nullptr; node = node->Next) count += CheckBelow<ItemT>(*node, report);
    return count;
}

template <class ItemT>
int CheckLetterTable(LetterNode* const* table, CheckReport& report) {
    if (table == nullptr) return Problem(report, "null LetterTable"), 0;
    int count = 0;
    for (int slot = 0; slot < BrindleTableSlots; ++slot) {
        // Null slots are skipped here, since CheckLetters would report them as empty chains. A
        // table with no slot in use gives 0, which CheckStructure compares with the expected
        // count.
        if (table[slot] != nullptr) count += CheckLetters<ItemT>(table[slot], static_cast<char>('A' + slot), report);
    }
    return count;
}

template <class ItemT>
int CheckAny(int structKind, const void* root, CheckReport& report) {
    // The kind alone decides how root is cast, so it must be the kind the structure was built as.
    // Kind 3 has no first-level nodes: its root is the table itself.
    switch (structKind) {
    case 1: return CheckFirstLevel<ItemT>(static_cast<const GroupNode*>(root), report);
    case 2: return CheckFirstLevel<ItemT>(static_cast<const TableNode*>(root), report);
    case 3: return CheckLetterTable<ItemT>(static_cast<LetterNode* const*>(root), report);
    case 4: return CheckFirstLevel<ItemT>(static_cast<const DoubleGroupNode*>(root), report);
    case 5: return CheckFirstLevel<ItemT>(static_cast<const DoubleTableNode*>(root), report);
    default: return Problem(report, "unknown structure kind"), 0;
    }
}

} // namespace

void CheckItem(int itemType, const void* item, CheckReport& report) {
    if (item == nullptr) return Problem(report, "null item");
    const bool known = VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        const auto& record = *static_cast<const ItemT*>(item);
        CheckId(record.Id, report);
        CheckThird(record, report);
    });
    if (!known) Problem(report, "unknown item type");
}

CheckReport CheckStructure(int structKind, int itemType, const void* root, int expectedCount) {
    CheckReport report;
    if (root == nullptr) {
        Problem(report, "null root");
        return report;
    }
    int count = 0;
    VisitItemType(itemType,
                  [&](auto tag) { count = CheckAny<typename decltype(tag)::type>(structKind, root, report); });
    if (count != expectedCount) {
        Problem(report, "holds " + std::to_string(count) + " items, not " + std::to_string(expectedCount));
    }
    // The set keeps one of each Id: three Ids of which two are equal leave 2 against 3.
    const std::set<std::string> distinct(report.ids.begin(), report.ids.end());
    if (distinct.size() != report.ids.size()) Problem(report, "duplicate Ids");
    return report;
}

namespace {

// Gives one line such as "AB: Alice Blue; Anna Bell;", in link order. Each Id must be non-null and
// the chain must end, as neither is tested here, unlike in CheckChain.
template <class ItemT>
std::string ChainText(char first, char second, const void* head) {
    std::string text{first, second, ':'};
    for (auto* item = static_cast<const ItemT*>(head); item != nullptr; item = item->Next) {
        text += ' ';
        text += item->Id;
        text += ';';
    }
    return text;
}

template <class ItemT>
void ShapeOfLetters(char first, const LetterNode* head, std::vector<std::string>& shape) {
    for (const LetterNode* node = head; node != nullptr; node = node->Next) {
        shape.push_back(ChainText<ItemT>(first, static_cast<char>(node->Letter), node->Items));
    }
}

template <class ItemT>
void ShapeOfTable(char first, void* const* table, std::vector<std::string>& shape) {
    for (int slot = 0; table != nullptr && slot < BrindleTableSlots; ++slot) {
        if (table[slot] != nullptr)
            shape.push_back(ChainText<ItemT>(first, static_cast<char>('A' + slot), table[slot]));
    }
}

template <class ItemT>
void ShapeBelow(const GroupNode& n, std::vector<std::string>& s) {
    ShapeOfLetters<ItemT>(static_cast<char>(n.Letter), n.Letters, s);
}
template <class ItemT>
void ShapeBelow(const DoubleGroupNode& n, std::vector<std::string>& s) {
    ShapeOfLetters<ItemT>(static_cast<char>(n.Letter), n.Letters, s);
}
template <class ItemT>
void ShapeBelow(const TableNode& n, std::vector<std::string>& s) {
    ShapeOfTable<ItemT>(static_cast<char>(n.Letter), n.Table, s);
}
template <class ItemT>
void ShapeBelow(const DoubleTableNode& n, std::vector<std::string>& s) {
    ShapeOfTable<ItemT>(static_cast<char>(n.Letter), n.Table, s);
}

template <class ItemT, class Node>
void ShapeOfChain(const Node* root, std::vector<std::string>& shape) {
    for (const Node* node = root; node != nullptr; node = node->Next) ShapeBelow<ItemT>(*node, shape);
}

} // namespace

// Gives one line per item chain in the order met, in the same form for all five kinds. Nothing is
// sorted, so nodes out of order show up in the result. A null root or an unknown kind gives an
// empty list.
std::vector<std::string> ShapeOf(int structKind, int itemType, const void* root) {
    std::vector<std::string> shape;
    VisitItemType(itemType, [&](auto tag) {
        using ItemT = typename decltype(tag)::type;
        switch (structKind) {
        case 1: ShapeOfChain<ItemT>(static_cast<const GroupNode*>(root), shape); break;
        case 2: ShapeOfChain<ItemT>(static_cast<const TableNode*>(root), shape); break;
        case 3:
            for (int slot = 0; root != nullptr && slot < BrindleTableSlots; ++slot) {
                // An unused slot passes a null head, for which ShapeOfLetters adds nothing.
                ShapeOfLetters<ItemT>(static_cast<char>('A' + slot), static_cast<LetterNode* const*>(root)[slot],
                                      shape);
            }
            break;
        case 4: ShapeOfChain<ItemT>(static_cast<const DoubleGroupNode*>(root), shape); break;
        case 5: ShapeOfChain<ItemT>(static_cast<const DoubleTableNode*>(root), shape); break;
        default: break;
        }
    });
    return shape;
}

} // namespace brindle::testing
