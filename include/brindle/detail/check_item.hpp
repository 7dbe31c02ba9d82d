// The rules brindle/check.hpp checks an item by: its Id, then its third
// field in the form its item type's entry gives. Each gives an empty text
// when the rule holds, else what is wrong.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_CHECK_ITEM_HPP)
#define BRINDLE_DETAIL_CHECK_ITEM_HPP

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "brindle/detail/check_text.hpp"
#include "brindle/detail/check_values.hpp"
#include "brindle/detail/flat_table.hpp"
#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"

namespace brindle::detail::check {

inline std::string SharedPart(const std::string& part) {
    return part + " is also held by another part of what is checked";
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

// A problem of the field named field, or none.
inline std::string Within(const char* field, const std::string& wrong) {
    return wrong.empty() ? wrong : std::string(field) + ": " + wrong;
}

// The sub-records, in the field named field: valid values, the library's
// month texts, and NameDate's Month text its own.
inline std::string SubRecordProblem(const char* field, const ClockTime& clock, Blocks&) {
    return Within(field, TimeProblem(clock.Hour, clock.Min, clock.Sec));
}
inline std::string SubRecordProblem(const char* field, const NumDate& date, Blocks&) {
    return Within(field, DateProblem(date.Day, date.Month, date.Year));
}
inline std::string SubRecordProblem(const char* field, const AbbrDate& date, Blocks&) {
    const int month = MonthOfAbbr(date.Month);
    if (month == 0) {
        const void* end = std::memchr(date.Month, '\0', sizeof date.Month);
        const std::size_t length =
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - date.Month) : sizeof date.Month;
        return Within(field,
                      "month " + Quoted(std::string_view(date.Month, length)) + " is not one of \"Jan\" ... \"Dec\"");
    }
    return Within(field, DateProblem(date.Day, month, date.Year));
}
inline std::string SubRecordProblem(const char* field, const NameDate& date, Blocks& blocks) {
    if (date.Month == nullptr) return Within(field, "Month is null");
    if (!FirstHolder(blocks, date.Month)) return SharedPart(std::string(field) + "'s Month text");
    const char* const names = "\"January\" ... \"December\"";
    // "May" holds the shortest block: beyond it, only the beginning of a name is followed.
    const BoundedText text = ReadBounded(date.Month, ShortestMonthName() + 1, BeginsMonthName);
    if (!text.whole && text.read.size() > LongestMonthName())
        return Within(field, "month " + TooLong(text.read, names));
    const int month = text.whole ? MonthOfName(text.read) : 0;
    if (month == 0) {
        const std::string shown = Quoted(text.read) + (text.whole ? "" : "...");
        return Within(field, "month " + shown + " is not one of " + names);
    }
    return Within(field, DateProblem(date.Day, month, date.Year));
}

// A part the item owns through the field named field: not null, and held by
// this item alone.
inline std::string OwnedPartProblem(const char* field, const void* part, Blocks& blocks) {
    if (part == nullptr) return std::string(field) + " is null";
    if (!FirstHolder(blocks, part)) return SharedPart(field);
    return {};
}

// An owned text, written as the library writes what it carries.
inline std::string OwnedTextProblem(const char* field, const char* text, Carried carries, Blocks& blocks) {
    std::string wrong = OwnedPartProblem(field, text, blocks);
    if (!wrong.empty()) return wrong;
    return Within(field, carries == Carried::TimeOfDay ? ClockTextProblem(text) : DateTextProblem(text));
}

template <class ItemT>
std::string ThirdFieldProblem(const ItemT& item, Blocks& blocks) {
    using Type = ItemTypeOf<ItemT>;
    const auto& field = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        return OwnedTextProblem(Type::ThirdName, field, Type::Carries, blocks);
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        std::string wrong = OwnedPartProblem(Type::ThirdName, field, blocks);
        return wrong.empty() ? SubRecordProblem(Type::ThirdName, *field, blocks) : wrong;
    } else {
        return SubRecordProblem(Type::ThirdName, field, blocks);
    }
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

inline std::string UnknownItemType(int itemType) {
    return "unknown item type " + Number(itemType) + " (item types are " + Number(FirstItemType) + " to " +
           Number(LastItemType) + ")";
}

inline std::string UnknownStructKind(int structKind) {
    return "unknown structure kind " + Number(structKind) + " (structure kinds are " + Number(FirstStructKind) +
           " to " + Number(LastStructKind) + ")";
}

} // namespace brindle::detail::check

#endif
