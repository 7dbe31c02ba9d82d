// A time of day: validated hour, minute and second.
#pragma once

#include <cstdint>
#include <ostream>

namespace brindle::lib {

class CalendarDraws;

class Time {
public:
    // Runs SetHour, SetMin and SetSec in that order; the first bad value
    // decides the exception.
    Time(std::int32_t hour, std::int32_t min, std::int32_t sec);
    Time(const Time&) = default;
    Time& operator=(const Time&) = default;
    // Virtual, so that a class derived from this value class is destroyed
    // whole through a Time* as well; Time itself owns nothing.
    virtual ~Time() = default;

    // The local time of day now, taken as the clock gives it. The library
    // draws its times and never calls this; a time value offers it all the
    // same, as Date offers Today.
    static Time Now();

    // A time of day drawn uniformly from all 86,400, with an engine seeded
    // afresh from the seed source: the next engine of draws, or for the
    // first form one of its own.
    static Time RandomTime();
    static Time RandomTime(CalendarDraws& draws);

    // Each rejects a value out of range with std::out_of_range ("Wrong hour",
    // "Wrong minutes", "Wrong seconds") and keeps the former value.
    Time& SetHour(std::int32_t hour);
    Time& SetMin(std::int32_t min);
    Time& SetSec(std::int32_t sec);
    Time& SetTime(std::int32_t hour, std::int32_t min, std::int32_t sec);

    std::int32_t GetHour() const { return Hour; }
    std::int32_t GetMin() const { return Min; }
    std::int32_t GetSec() const { return Sec; }

    bool operator==(const Time& other) const;
    bool operator!=(const Time& other) const { return !(*this == other); }
    bool operator<(const Time& other) const;

private:
    Time() = default;

    std::int32_t Hour = 0;
    std::int32_t Min = 0;
    std::int32_t Sec = 0;
};

// Writes hh:mm:ss, each field as two digits with a leading zero; leaves the
// stream's fill character at '0'.
std::ostream& operator<<(std::ostream& out, const Time& time);

} // namespace brindle::lib
