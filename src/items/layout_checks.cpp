// The item records cross the library boundary: pin their layout to the byte
// for both pointer widths. On the 32-bit target every field is 4 bytes wide;
// on a 64-bit one the fields lie in natural alignment.
#include <cstddef>
#include <type_traits>

#include "brindle/items.h"

namespace brindle::lib {
namespace {

constexpr bool Narrow = sizeof(void*) == 4;
static_assert(sizeof(void*) == 4 || sizeof(void*) == 8, "pointers are 32 or 64 bits wide");

// Offsets of Code, the third field and Next, and the size, for records whose
// third field is a pointer.
template <class ItemT, class Third>
constexpr bool PointerThird(std::size_t third) {
    return offsetof(ItemT, Id) == 0 && offsetof(ItemT, Code) == (Narrow ? 4 : 8) &&
           offsetof(ItemT, Next) == (Narrow ? 12 : 24) && sizeof(ItemT) == (Narrow ? 16 : 32) &&
           third == (Narrow ? 8 : 16) && sizeof(Third) == sizeof(void*);
}

static_assert(std::is_standard_layout_v<Item1> && std::is_trivial_v<Item1>);
static_assert(PointerThird<Item1, decltype(Item1::Clock)>(offsetof(Item1, Clock)));
static_assert(PointerThird<Item2, decltype(Item2::Clock)>(offsetof(Item2, Clock)));
static_assert(PointerThird<Item4, decltype(Item4::Calendar)>(offsetof(Item4, Calendar)));
static_assert(PointerThird<Item5, decltype(Item5::Calendar)>(offsetof(Item5, Calendar)));
static_assert(PointerThird<Item7, decltype(Item7::Calendar)>(offsetof(Item7, Calendar)));
static_assert(PointerThird<Item9, decltype(Item9::Calendar)>(offsetof(Item9, Calendar)));

// Three 32-bit fields held in place between Code and Next.
static_assert(sizeof(ClockTime) == 12 && offsetof(ClockTime, Min) == 4 && offsetof(ClockTime, Sec) == 8);
static_assert(sizeof(NumDate) == 12 && offsetof(NumDate, Month) == 4 && offsetof(NumDate, Year) == 8);
static_assert(sizeof(AbbrDate) == 12 && offsetof(AbbrDate, Month) == 4 && offsetof(AbbrDate, Year) == 8);
static_assert(sizeof(AbbrDate::Month) == 4);

template <class ItemT>
constexpr bool InPlaceThird(std::size_t third) {
    return offsetof(ItemT, Code) == (Narrow ? 4 : 8) && third == (Narrow ? 8 : 12) &&
           offsetof(ItemT, Next) == (Narrow ? 20 : 24) && sizeof(ItemT) == (Narrow ? 24 : 32);
}
static_assert(InPlaceThird<Item3>(offsetof(Item3, Clock)));
static_assert(InPlaceThird<Item6>(offsetof(Item6, Calendar)));
static_assert(InPlaceThird<Item8>(offsetof(Item8, Calendar)));

// NameDate holds a pointer between its two numbers.
static_assert(offsetof(NameDate, Month) == (Narrow ? 4 : 8));
static_assert(offsetof(NameDate, Year) == (Narrow ? 8 : 16) && sizeof(NameDate) == (Narrow ? 12 : 24));
static_assert(offsetof(Item10, Calendar) == (Narrow ? 8 : 16));
static_assert(offsetof(Item10, Next) == (Narrow ? 20 : 40) && sizeof(Item10) == (Narrow ? 24 : 48));

} // namespace
} // namespace brindle::lib
