// The record and the field type of a pointer to member, for the entries of
// brindle/item_types.hpp and brindle/struct_kinds.hpp.
#include "brindle/cxx17.hpp"
#if BRINDLE_CXX17 && !defined(BRINDLE_DETAIL_MEMBER_OF_HPP)
#define BRINDLE_DETAIL_MEMBER_OF_HPP

namespace brindle::detail {

template <class Member>
struct MemberOf;
template <class Record, class Field>
struct MemberOf<Field Record::*> {
    using Class = Record;
    using Type = Field;
};

} // namespace brindle::detail

#endif
