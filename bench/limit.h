// The limit: the least of the floor's work that must remain whatever a build
// does, so that the library's figures also read as ratios to the least it
// could cost. The identifier and code draws (the codes' engine the
// library's own, which regenerates in blocks), the item's allocations, the
// drawn second's conversion to local time through the library's own table,
// and for the drawn second one read of the cheapest source a draw may take
// its seed from (the library's own choice: the processor's random-number
// instruction where it has one) and the first output of a fresh MT19937
// engine whose seeding chain runs side by side with those of as many other
// draws as the library's passes take at once (the best this processor
// runs). The two bounds of the draw are converted once, when the builder is
// made.
//
// Beside a structure the limit's items are filed into a structure of the
// same kind and count by the library's own placement, which any build must
// do too: the two sides then differ in how their items are made only.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>

#include <string>
#include <utility>
#include <vector>

#include "brindle/release.hpp"
#include "calendar/dates.h"
#include "calendar/first_outputs.h"
#include "calendar/local_times.h"
#include "calendar/primed_mt19937.h"
#include "calendar/seed_source.h"
#include "core/block_mt19937.h"
#include "floor.h"
#include "items/owned_item.h"
#include "structures/build_struct.h"

namespace brindle::bench {

template <class ItemT>
class LimitSeconds {
public:
    using CodeEngine = lib::BlockMt19937;

    LimitSeconds() {
        auto [first, last] = floor_parts::Bounds<ItemT>();
        from_ = static_cast<std::int32_t>(std::mktime(&first));
        to_ = static_cast<std::int32_t>(std::mktime(&last));
    }

    std::time_t Draw() {
        if (next_ == lib::SideBySideLanes) {
            for (std::uint32_t& seed : seeds_) seed = lib::ProcessSeedSource().Read();
            lib::FirstOutputs(seeds_, firstOutputs_, lib::SideBySideLanes);
            next_ = 0;
        }
        lib::PrimedMt19937 engine(lib::PrimedSeed{seeds_[next_], firstOutputs_[next_]});
        ++next_;
        return std::uniform_int_distribution<std::int32_t>(from_, to_)(engine);
    }

    // The zone stays the same while a benchmark runs: one key.
    std::tm Local(std::time_t drawn) { return times_.Convert(drawn, 0); }

private:
    lib::LocalTimes times_{lib::FirstDate, lib::LastDate};
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
    std::uint32_t seeds_[lib::SideBySideLanes] = {};
    std::uint32_t firstOutputs_[lib::SideBySideLanes] = {};
    std::size_t next_ = lib::SideBySideLanes;
};

template <class ItemT>
using LimitBuilder = ReferenceBuilder<ItemT, LimitSeconds<ItemT>>;

// The limit beside GetItem: items built and released one by one.
template <class ItemT>
class LooseLimit {
public:
    explicit LooseLimit(std::vector<std::string> names) : items_(std::move(names)) {}

    void Build(int items) {
        for (int k = 0; k < items; ++k) ReleaseItem(items_.Build());
    }

private:
    LimitBuilder<ItemT> items_;
};

// The limit beside a structure of count items shaped by Shape: its items
// filed into such structures, which are then released.
template <class Shape, class ItemT>
class FiledLimit {
public:
    FiledLimit(std::vector<std::string> names, int count) : items_(std::move(names)), count_(count) {}

    // items: a multiple of the count.
    void Build(int items) {
        for (int made = 0; made < items; made += count_) {
            lib::PartialStructure<Shape, ItemT> structure;
            for (int placed = 0; placed < count_;) {
                lib::OwnedItem<ItemT> item(items_.Build());
                if (const auto spot = structure.SpotFor(item->Id)) {
                    structure.Place(*spot, item);
                    ++placed;
                }
            }
        }
    }

private:
    LimitBuilder<ItemT> items_;
    int count_;
};

} // namespace brindle::bench
