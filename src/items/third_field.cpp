/*
 * Copies a calendar value's parts into the sub-record forms, of which only NameDate owns further
 * memory.
 */
#include "items/third_field.h"

#include <cstring>

#include "core/owned_text.h"

namespace brindle::lib {

void FillSubRecord(ClockTime& target, const Time& time) { target = {time.GetHour(), time.GetMin(), time.GetSec()}; }

void FillSubRecord(NumDate& target, const Date& date) { target = {date.GetDay(), date.GetMonth(), date.GetYear()}; }

void FillSubRecord(AbbrDate& target, const Date& date) {
    target.Day = date.GetDay();
    target.Year = date.GetYear();
    // Three letters and the terminator fill the four characters exactly.
    std::memcpy(target.Month, date.GetMonthAbbr(), sizeof target.Month);
}

void FillSubRecord(NameDate& target, const Date& date) {
    target.Day = date.GetDay();
    target.Year = date.GetYear();
    // Copied last: release() passes the text's ownership to the record, and a copy that throws
    // leaves Month as it was.
    target.Month = CopyText(date.GetMonthName()).release();
}

} // namespace brindle::lib
