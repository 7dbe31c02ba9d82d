// The floor: only the work that every faithful build of one item must do,
// written with nothing but the standard library, so that the library's
// figures read as ratios to it. One identifier drawn and copied, the record
// and its sub-records allocated, one normal draw for the code, one fresh
// MT19937 engine seeded with a seed of std::random_device (read ahead, see
// FloorSeconds) for one uniform draw between two mktime bounds, and one
// localtime. Nothing is formatted: a text field gets its block, not its
// characters. The limit (limit.h) shares all but
// the draw of the second.
#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "brindle/item_types.hpp"
#include "brindle/items.h"

namespace brindle::bench {

namespace floor_parts {

inline char* NewText(std::size_t length) { return new char[length + 1](); }

inline char* CopyOf(const char* text) {
    const std::size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

inline const char* MonthName(int month) {
    static const char* const names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return names[month];
}

// A sub-record filled from a broken-down local time: numbers only, NameDate
// with a copy of its month's name.
inline void Fill(ClockTime& clock, const std::tm& t) { clock = {t.tm_hour, t.tm_min, t.tm_sec}; }
inline void Fill(NumDate& date, const std::tm& t) { date = {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900}; }
inline void Fill(AbbrDate& date, const std::tm& t) { date = AbbrDate{t.tm_mday, {}, t.tm_year + 1900}; }
inline void Fill(NameDate& date, const std::tm& t) {
    date = NameDate{t.tm_mday, CopyOf(MonthName(t.tm_mon)), t.tm_year + 1900};
}

template <class ItemT>
inline constexpr bool CarriesTime = ItemTypeOf<ItemT>::Carries == Carried::TimeOfDay;

// The third field from a broken-down local time, in its record's form: a
// sub-record allocated if it is owned, and filled; a text only allocated,
// "hh:mm:ss" or "dd-mm-yyyy" long.
template <class ItemT>
void Attach(ItemT& item, const std::tm& t) {
    using Type = ItemTypeOf<ItemT>;
    auto& field = item.*Type::Third;
    if constexpr (Type::Holds == Holding::OwnedText) {
        field = NewText(CarriesTime<ItemT> ? 8 : 10);
    } else if constexpr (Type::Holds == Holding::OwnedSubRecord) {
        field = new typename Type::Value{};
        Fill(*field, t);
    } else {
        Fill(field, t);
    }
}

// The bounds of the draw as local broken-down times: 1 February 2019 as
// standard time for a time of day, the whole of 2019 for a date.
template <class ItemT>
std::pair<std::tm, std::tm> Bounds() {
    std::tm first{};
    first.tm_year = 119;
    if constexpr (CarriesTime<ItemT>) {
        first.tm_mday = 1;
        first.tm_mon = 1;
        first.tm_isdst = 0;
    } else {
        first.tm_mday = 1;
        first.tm_isdst = -1;
    }
    std::tm last = first;
    if constexpr (!CarriesTime<ItemT>) {
        last.tm_mday = 31;
        last.tm_mon = 11;
    }
    last.tm_hour = 23;
    last.tm_min = 59;
    last.tm_sec = 59;
    return {first, last};
}

} // namespace floor_parts

// The seconds of one item's draw as the floor takes it: both bounds
// converted with mktime, then a fresh std::mt19937 for one uniform draw.
//
// Its seeds are read from the default std::random_device once, when it is
// made, and then taken in turn: that is RDSEED on many x86 machines, shared
// by the whole machine, and a read costs from about 10 to 190 µs by what
// else runs there, while what seeding an engine costs does not depend on
// the seed's value. A floor that read a seed per item would measure the
// machine's supply of seeds rather than the work of an item.
template <class ItemT>
class FloorSeconds {
public:
    using NameEngine = std::mt19937;
    using CodeEngine = std::mt19937;

    FloorSeconds() {
        std::random_device source;
        for (std::uint32_t& seed : seeds_) seed = static_cast<std::uint32_t>(source());
    }

    std::time_t Draw() {
        auto [first, last] = floor_parts::Bounds<ItemT>();
        const auto from = static_cast<std::int32_t>(std::mktime(&first));
        const auto to = static_cast<std::int32_t>(std::mktime(&last));
        std::mt19937 engine(seeds_[next_]);
        next_ = (next_ + 1) % SeedCount;
        return std::uniform_int_distribution<std::int32_t>(from, to)(engine);
    }

    static std::tm Local(std::time_t drawn) {
        std::tm local{};
        localtime_r(&drawn, &local);
        return local;
    }

private:
    static constexpr std::size_t SeedCount = 64;
    std::uint32_t seeds_[SeedCount];
    std::size_t next_ = 0;
};

// One item of the floor's kind built from names, its drawn second taken
// from Seconds, converted to local time by Seconds::Local, its name drawn
// with a Seconds::NameEngine and its code with a Seconds::CodeEngine;
// everything else is the same for every reference.
template <class ItemT, class Seconds>
class ReferenceBuilder {
public:
    explicit ReferenceBuilder(std::vector<std::string> names, Seconds seconds = Seconds())
        : names_(std::move(names)), pick_(0, static_cast<std::int32_t>(names_.size()) - 1),
          seconds_(std::move(seconds)) {}

    // The next name drawn, by its number among the names.
    std::size_t DrawNameNumber() { return static_cast<std::size_t>(pick_(nameEngine_)); }
    const std::string& Name(std::size_t number) const { return names_[number]; }
    const std::string& DrawName() { return Name(DrawNameNumber()); }

    // The code of a draw, whether it builds an item or not.
    std::uint32_t DrawCode() {
        std::normal_distribution<double> codes(2147483647.0, 1073741823.0);
        const double code = codes(codeEngine_);
        return code > -1.0 && code < 4294967296.0 ? static_cast<std::uint32_t>(code) : 4294967295U;
    }

    ItemT* Build(const std::string& name) {
        char* id = new char[name.size() + 1];
        std::memcpy(id, name.c_str(), name.size() + 1);
        auto* item = new ItemT{};
        item->Id = id;
        item->Code = DrawCode();
        floor_parts::Attach(*item, seconds_.Local(seconds_.Draw()));
        return item;
    }

    ItemT* Build() { return Build(DrawName()); }

private:
    std::vector<std::string> names_;
    typename Seconds::NameEngine nameEngine_;
    std::uniform_int_distribution<std::int32_t> pick_;
    typename Seconds::CodeEngine codeEngine_;
    Seconds seconds_;
};

template <class ItemT>
using FloorBuilder = ReferenceBuilder<ItemT, FloorSeconds<ItemT>>;

} // namespace brindle::bench
