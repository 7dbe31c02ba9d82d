// Running a visitor for a number known only at run time, as the entry of
// that number among First ... Last: what VisitItemType and VisitStructKind
// share.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_NUMBERED_HPP)
#define BRINDLE_DETAIL_NUMBERED_HPP

#include <type_traits>
#include <utility>

namespace brindle::detail {

template <int First, class Visit, int... Offsets>
bool VisitNumbered(int number, Visit& visit, std::integer_sequence<int, Offsets...>) {
    return ((number == First + Offsets ? (visit(std::integral_constant<int, First + Offsets>{}), true) : false) || ...);
}

// Calls visit(std::integral_constant<int, N>{}) for number N of First ...
// Last. Returns false, without calling it, for any other number.
template <int First, int Last, class Visit>
bool VisitNumbered(int number, Visit&& visit) {
    return VisitNumbered<First>(number, visit, std::make_integer_sequence<int, Last - First + 1>{});
}

// Whether T is a complete type here: whether an entry of a description is
// defined for a number.
template <class T, class = void>
struct IsDefined : std::false_type {};
template <class T>
struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

// The first number among First ... Last for which Matches<N>::value is true,
// or 0 if there is none.
template <template <int> class Matches, int First, int Last>
constexpr int FirstMatching() {
    if constexpr (First > Last) {
        return 0;
    } else if constexpr (Matches<First>::value) {
        return First;
    } else {
        return FirstMatching<Matches, First + 1, Last>();
    }
}

} // namespace brindle::detail

#endif
