// The range of the item count a client passes in; those of the item type
// and the structure kind come with their descriptions in
// brindle/item_types.hpp and brindle/struct_kinds.hpp.
#pragma once

namespace brindle::lib {

inline constexpr int MinItemCount = 1;
inline constexpr int MaxItemCount = 100;

} // namespace brindle::lib
