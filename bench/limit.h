// The limit: the part of the floor that must remain whatever a build does,
// so that the library's figures also read as ratios to the least it could
// cost. One seed-source read, the first output of a lazily seeded MT19937
// engine for the uniform draw, one localtime, the identifier and code draws
// and the item's allocations; the two bounds of the draw are converted once,
// when the builder is made.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>

#include "calendar/lazy_mt19937.h"
#include "floor.h"

namespace brindle::bench {

template <class ItemT>
class LimitSeconds {
public:
    LimitSeconds() {
        auto [first, last] = floor_parts::Bounds<ItemT>();
        from_ = static_cast<std::int32_t>(std::mktime(&first));
        to_ = static_cast<std::int32_t>(std::mktime(&last));
    }

    std::time_t Draw() {
        LazyMt19937 engine(static_cast<std::uint32_t>(seeds_()));
        return std::uniform_int_distribution<std::int32_t>(from_, to_)(engine);
    }

private:
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
    std::random_device seeds_;
};

template <class ItemT>
using LimitBuilder = ReferenceBuilder<ItemT, LimitSeconds<ItemT>>;

} // namespace brindle::bench
