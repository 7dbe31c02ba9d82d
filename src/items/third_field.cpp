#include "items/third_field.h"

#include <cstring>

#include "core/handout.h"
#include "items/text_take_out.h"

namespace brindle::lib {
namespace {

ClockTime ClockOf(const Time& time) { return {time.GetHour(), time.GetMin(), time.GetSec()}; }

NumDate NumbersOf(const Date& date) { return {date.GetDay(), date.GetMonth(), date.GetYear()}; }

void Fill(AbbrDate& target, const Date& date) {
    target.Day = date.GetDay();
    target.Year = date.GetYear();
    // Three letters and the terminator fill the four characters exactly.
    std::memcpy(target.Month, date.GetMonthAbbr(), sizeof target.Month);
}

void Fill(NameDate& target, const Date& date) {
    target.Day = date.GetDay();
    target.Year = date.GetYear();
    target.Month = CopyText(date.GetMonthName()).release();
}

} // namespace

void FillThirdField(Item1& item, const Time& time) { item.Clock = TakeText(time).release(); }
void FillThirdField(Item2& item, const Time& time) { item.Clock = NewPart<ClockTime>(ClockOf(time)); }
void FillThirdField(Item3& item, const Time& time) { item.Clock = ClockOf(time); }
void FillThirdField(Item4& item, const Date& date) { item.Calendar = TakeText(date).release(); }
void FillThirdField(Item5& item, const Date& date) { item.Calendar = NewPart<NumDate>(NumbersOf(date)); }
void FillThirdField(Item6& item, const Date& date) { item.Calendar = NumbersOf(date); }

void FillThirdField(Item7& item, const Date& date) {
    item.Calendar = NewPart<AbbrDate>();
    Fill(*item.Calendar, date);
}

void FillThirdField(Item8& item, const Date& date) { Fill(item.Calendar, date); }

void FillThirdField(Item9& item, const Date& date) {
    item.Calendar = NewPart<NameDate>();
    Fill(*item.Calendar, date);
}

void FillThirdField(Item10& item, const Date& date) { Fill(item.Calendar, date); }

} // namespace brindle::lib
