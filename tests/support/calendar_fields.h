// The time of day or the date an item carries, read from its third field in
// its type's form, so that tests compare items of every type alike.
#pragma once

#include <cstdio>
#include <cstring>
#include <ostream>

#include "brindle/item_texts.hpp"
#include "brindle/item_types.hpp"

namespace brindle::testing {

// Hour, minute and second of a time of day; day, month and year of a date.
// All -1 where the field cannot be read.
struct CalendarFields {
    int first = -1;
    int second = -1;
    int third = -1;

    bool operator==(const CalendarFields& other) const {
        return first == other.first && second == other.second && third == other.third;
    }
};

inline std::ostream& operator<<(std::ostream& out, const CalendarFields& fields) {
    return out << fields.first << '/' << fields.second << '/' << fields.third;
}

namespace detail {

// The number of a month from its name in one of the two tables, 0 if none.
template <std::size_t Size>
int MonthNumber(const char (&names)[12][Size], const char* name) {
    for (int k = 0; k < 12; ++k) {
        if (name != nullptr && std::strcmp(names[k], name) == 0) return k + 1;
    }
    return 0;
}

inline CalendarFields FromText(const char* text, const char* format, std::size_t length) {
    CalendarFields fields;
    if (text == nullptr || std::strlen(text) != length ||
        std::sscanf(text, format, &fields.first, &fields.second, &fields.third) != 3) {
        return {};
    }
    return fields;
}

inline CalendarFields Of(const Item1& item) { return FromText(item.Clock, "%2d:%2d:%2d", 8); }
inline CalendarFields Of(const Item2& item) { return {item.Clock->Hour, item.Clock->Min, item.Clock->Sec}; }
inline CalendarFields Of(const Item3& item) { return {item.Clock.Hour, item.Clock.Min, item.Clock.Sec}; }
inline CalendarFields Of(const Item4& item) { return FromText(item.Calendar, "%2d-%2d-%4d", 10); }
inline CalendarFields Of(const NumDate& date) { return {date.Day, date.Month, date.Year}; }
inline CalendarFields Of(const AbbrDate& date) {
    return {date.Day, MonthNumber(MonthAbbreviations, date.Month), date.Year};
}
inline CalendarFields Of(const NameDate& date) {
    return {date.Day, MonthNumber(MonthNamesInFull, date.Month), date.Year};
}
inline CalendarFields Of(const Item5& item) { return Of(*item.Calendar); }
inline CalendarFields Of(const Item6& item) { return Of(item.Calendar); }
inline CalendarFields Of(const Item7& item) { return Of(*item.Calendar); }
inline CalendarFields Of(const Item8& item) { return Of(item.Calendar); }
inline CalendarFields Of(const Item9& item) { return Of(*item.Calendar); }
inline CalendarFields Of(const Item10& item) { return Of(item.Calendar); }

} // namespace detail

inline CalendarFields CalendarOf(int itemType, const void* item) {
    CalendarFields fields;
    VisitItemType(itemType,
                  [&](auto tag) { fields = detail::Of(*static_cast<const typename decltype(tag)::type*>(item)); });
    return fields;
}

// Whether items of the type carry a time of day (else a date).
inline bool CarriesTime(int itemType) {
    bool time = false;
    VisitItemType(itemType,
                  [&](auto tag) { time = ItemTypeOf<typename decltype(tag)::type>::Carries == Carried::TimeOfDay; });
    return time;
}

} // namespace brindle::testing
