#include <stdexcept>

#include "calendar/local_clock.h"

namespace brindle {

std::tm LocalFromSeconds(std::int64_t seconds) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&value, &local) == nullptr) throw std::range_error("Time out of range");
    return local;
}

} // namespace brindle
