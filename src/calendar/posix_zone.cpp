#include "calendar/posix_zone.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "brindle/detail/calendar_rules.hpp"
#include "calendar/civil_days.h"

namespace brindle::lib {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the text from the front; every read either takes what it reads or
// says the text is not one of the plain forms.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }
    char Peek() const { return text_.empty() ? '\0' : text_.front(); }
    bool Take(char c) {
        if (Peek() != c) return false;
        text_.remove_prefix(1);
        return true;
    }

    // A name of three or more letters, or of three or more letters, digits,
    // '+' and '-' in angle brackets.
    bool Name() {
        std::size_t letters = 0;
        while (letters < text_.size() && IsLetter(text_[letters])) ++letters;
        if (letters >= 3) {
            text_.remove_prefix(letters);
            return true;
        }
        if (Peek() != '<') return false;
        std::size_t end = 1;
        while (end < text_.size() &&
               (IsLetter(text_[end]) || IsDigit(text_[end]) || text_[end] == '+' || text_[end] == '-'))
            ++end;
        if (end >= text_.size() || text_[end] != '>' || end - 1 < 3) return false;
        text_.remove_prefix(end + 1);
        return true;
    }

    // A number of plain decimal digits that fits the C library's 16 bits;
    // none when there are no digits or too many.
    std::optional<std::int64_t> Number() {
        std::size_t digits = 0;
        std::int64_t value = 0;
        while (digits < text_.size() && IsDigit(text_[digits])) {
            value = value * 10 + (text_[digits] - '0');
            if (value > 65535) return std::nullopt;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        text_.remove_prefix(digits);
        return value;
    }

    // hh[:mm[:ss]], each part plain digits; its parts, or none.
    bool Clock(std::int64_t (&parts)[3]) {
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && !Take(':')) return true;
            const std::optional<std::int64_t> part = Number();
            if (!part) return false;
            parts[k] = *part;
        }
        return true;
    }

private:
    std::string_view text_;
};

// The second the rule changes the offset at in year, the rule's local time
// being offset ahead of UTC, reckoned as the C library reckons it.
std::int64_t ChangeIn(const PosixZone::Rule& rule, std::int64_t year, std::int64_t offset) {
    // The C library counts from 1970 for every year before it too.
    const std::int64_t yearStart = DaysFromCivil(year, 1, 1);
    std::int64_t t = year > 1970 ? yearStart * SecondsPerDay : 0;
    const auto shortYear = static_cast<std::int32_t>(year); // the years of spans about 2019
    switch (rule.day) {
    case PosixZone::Rule::Day::Julian:
        t += (rule.number - 1) * SecondsPerDay;
        if (rule.number >= 60 && detail::IsLeapYear(shortYear)) t += SecondsPerDay;
        break;
    case PosixZone::Rule::Day::Zero: t += rule.number * SecondsPerDay; break;
    case PosixZone::Rule::Day::Month: {
        const int month = rule.number;
        const std::int64_t first = DaysFromCivil(year, month, 1);
        t += (first - yearStart) * SecondsPerDay;
        // 1 January 1970 was a Thursday.
        const std::int64_t weekday = first + 4 - FloorDivide(first + 4, 7) * 7;
        std::int64_t day = rule.weekday - weekday;
        if (day < 0) day += 7;
        const int length = detail::DaysInMonth(month, shortYear);
        for (int k = 1; k < rule.week; ++k) {
            if (day + 7 >= length) break;
            day += 7;
        }
        t += day * SecondsPerDay;
        break;
    }
    }
    return t - offset + rule.time;
}

// An offset, [+-]hh[:mm[:ss]] west of UTC, as seconds east of it: parts
// beyond 24 hours, 59 minutes or 59 seconds count as those.
std::optional<std::int64_t> OffsetOf(Cursor& text) {
    const bool west = !text.Take('-');
    if (!west || text.Take('+')) {
        if (!IsDigit(text.Peek())) return std::nullopt;
    }
    std::int64_t parts[3] = {0, 0, 0};
    if (!text.Clock(parts)) return std::nullopt;
    const std::int64_t seconds = std::min<std::int64_t>(parts[0], 24) * 3600 +
                                 std::min<std::int64_t>(parts[1], 59) * 60 + std::min<std::int64_t>(parts[2], 59);
    return west ? -seconds : seconds;
}

// ,date[/time] of a rule.
std::optional<PosixZone::Rule> RuleOf(Cursor& text) {
    using Day = PosixZone::Rule::Day;
    text.Take(',');
    PosixZone::Rule rule;
    if (text.Take('J')) {
        const std::optional<std::int64_t> day = text.Number();
        if (!day || *day < 1 || *day > 365) return std::nullopt;
        rule.day = Day::Julian;
        rule.number = static_cast<int>(*day);
    } else if (IsDigit(text.Peek())) {
        const std::optional<std::int64_t> day = text.Number();
        if (!day || *day > 365) return std::nullopt;
        rule.number = static_cast<int>(*day);
    } else if (text.Take('M')) {
        const std::optional<std::int64_t> month = text.Number();
        if (!month || !text.Take('.')) return std::nullopt;
        const std::optional<std::int64_t> week = text.Number();
        if (!week || !text.Take('.')) return std::nullopt;
        const std::optional<std::int64_t> weekday = text.Number();
        if (!weekday || *month < 1 || *month > 12 || *week < 1 || *week > 5 || *weekday > 6) return std::nullopt;
        rule.day = Day::Month;
        rule.number = static_cast<int>(*month);
        rule.week = static_cast<int>(*week);
        rule.weekday = static_cast<int>(*weekday);
    } else {
        return std::nullopt;
    }
    if (!text.AtEnd() && text.Peek() != '/' && text.Peek() != ',') return std::nullopt;
    rule.time = 2 * 3600;
    if (text.Take('/')) {
        const bool negative = text.Take('-');
        std::int64_t parts[3] = {0, 0, 0};
        if (!IsDigit(text.Peek()) || !text.Clock(parts)) return std::nullopt;
        rule.time = (negative ? -1 : 1) * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    }
    return rule;
}

} // namespace

std::optional<PosixZone> PosixZone::Read(std::string_view text) {
    Cursor cursor(text);
    PosixZone zone; // UTC
    if (!cursor.Name()) return zone;
    const char afterName = cursor.Peek();
    if (afterName != '+' && afterName != '-' && !IsDigit(afterName)) return zone;
    const std::optional<std::int64_t> standard = OffsetOf(cursor);
    if (!standard) return std::nullopt;
    zone.standardOffset_ = zone.daylightOffset_ = *standard;
    if (cursor.AtEnd()) return zone;
    if (!cursor.Name()) return std::nullopt; // the C library ignores the rest; this reading is not sure of it
    zone.daylightOffset_ = zone.standardOffset_ + 3600;
    const char afterDaylightName = cursor.Peek();
    if (afterDaylightName == '+' || afterDaylightName == '-' || IsDigit(afterDaylightName)) {
        const std::optional<std::int64_t> daylight = OffsetOf(cursor);
        if (!daylight) return std::nullopt;
        zone.daylightOffset_ = *daylight;
    }
    if (cursor.Peek() != ',' && !IsLetter(cursor.Peek()) && !IsDigit(cursor.Peek())) return std::nullopt;
    const std::optional<Rule> start = RuleOf(cursor);
    if (!start || cursor.AtEnd()) return std::nullopt;
    const std::optional<Rule> end = RuleOf(cursor);
    if (!end || !cursor.AtEnd()) return std::nullopt;
    zone.rules_ = true;
    zone.start_ = *start;
    zone.end_ = *end;
    return zone;
}

bool PosixZone::DaylightAt(std::int64_t t) const {
    const std::int64_t year = UtcYearOf(t);
    const std::int64_t start = ChangeIn(start_, year, standardOffset_);
    const std::int64_t end = ChangeIn(end_, year, daylightOffset_);
    return start > end ? (t < end || t >= start) : (t >= start && t < end);
}

std::int64_t PosixZone::OffsetAt(std::int64_t t) const {
    return rules_ && DaylightAt(t) ? daylightOffset_ : standardOffset_;
}

int PosixZone::BreaksInYearOf(std::int64_t t, std::int64_t (&at)[MostBreaks]) const {
    const std::int64_t year = UtcYearOf(t);
    const std::int64_t yearStart = DaysFromCivil(year, 1, 1) * SecondsPerDay;
    const std::int64_t nextYear = DaysFromCivil(year + 1, 1, 1) * SecondsPerDay;
    int count = 0;
    at[count++] = yearStart;
    if (!rules_) return count;
    for (const std::int64_t change : {ChangeIn(start_, year, standardOffset_), ChangeIn(end_, year, daylightOffset_)}) {
        if (change > yearStart && change < nextYear) at[count++] = change;
    }
    if (count == 3 && at[2] < at[1]) std::swap(at[1], at[2]);
    return count;
}

std::int64_t PosixZone::Reach() const { return std::max(std::abs(standardOffset_), std::abs(daylightOffset_)); }

} // namespace brindle::lib
