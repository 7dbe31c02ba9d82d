#include "calendar/local_bounds.h"

#include "calendar/local_clock.h"

namespace brindle::lib {

std::pair<std::int64_t, std::int64_t> LocalBounds::Convert(const std::tm& first, const std::tm& last,
                                                           std::uint64_t zone) {
    seconds_ = {SecondsFromLocal(first), SecondsFromLocal(last)};
    valid_ = true;
    zone_ = zone;
    first_ = first;
    last_ = last;
    return seconds_;
}

} // namespace brindle::lib
