// The limit: the fastest exact form of each step of the work that every
// build of an item must do, so that the library's figures also read as
// ratios to the least it could cost. The identifier drawn (by the block
// engine, which gives std::mt19937's outputs faster) and copied, its length
// known; the code drawn with the block engine; the item's allocations; the
// drawn second converted through the library's table of local times; and
// for the drawn second a seed of the cheapest source a draw may take its
// seed from (the processor's random-number instruction, 64 bits a read, two
// seeds each, where it has one) and the first output of a fresh MT19937
// engine, its seeding chain run side by side with those of the other draws
// of the call (a single seed alone by the speculated chain). The two bounds
// of the draw are converted once, when the builder is made.
//
// Beside a structure the limit's items are filed into a structure of the
// same kind and count by the library's own placement, which any build must
// do too, the space of each name known beforehand, and a draw that cannot be
// placed is dropped before its item is built (its code drawn all the same):
// the two sides then differ in how their items are made only.
#pragma once

#include <algorithm>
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
    using NameEngine = lib::BlockMt19937;
    using CodeEngine = lib::BlockMt19937;

    // perCall: how many draws a call makes, whose seeds are read together,
    // at most SideBySideLanes at a time as the library reads them.
    explicit LimitSeconds(std::size_t perCall = 1)
        : perCall_(std::clamp<std::size_t>(perCall, 1, lib::SideBySideLanes)), next_(perCall_) {
        auto [first, last] = floor_parts::Bounds<ItemT>();
        from_ = static_cast<std::int32_t>(std::mktime(&first));
        to_ = static_cast<std::int32_t>(std::mktime(&last));
    }

    std::time_t Draw() {
        if (next_ == perCall_) {
            std::size_t read = 0;
            lib::ProcessSeedSource().Read(seeds_, perCall_, read);
            lib::FirstOutputs(seeds_, firstOutputs_, perCall_);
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
    std::size_t perCall_;
    std::uint32_t seeds_[lib::SideBySideLanes] = {};
    std::uint32_t firstOutputs_[lib::SideBySideLanes] = {};
    std::size_t next_;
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
    FiledLimit(std::vector<std::string> names, int count)
        : spaces_(SpacesOf(names)), items_(std::move(names), LimitSeconds<ItemT>(static_cast<std::size_t>(count))),
          count_(count) {}

    // items: a multiple of the count.
    void Build(int items) {
        for (int made = 0; made < items; made += count_) {
            lib::PartialStructure<Shape, ItemT> structure;
            for (int placed = 0; placed < count_;) {
                const std::size_t number = items_.DrawNameNumber();
                const std::string& name = items_.Name(number);
                lib::Initials spot{};
                if (!structure.SpotFor(name, spaces_[number], spot)) {
                    items_.DrawCode();
                    continue;
                }
                lib::OwnedItem<ItemT> item(items_.Build(name));
                structure.Place(spot, item);
                ++placed;
            }
        }
    }

private:
    static std::vector<std::size_t> SpacesOf(const std::vector<std::string>& names) {
        std::vector<std::size_t> spaces;
        for (const std::string& name : names) spaces.push_back(name.find(' '));
        return spaces;
    }

    std::vector<std::size_t> spaces_; // where each name's space is, known as the library's pool knows it
    LimitBuilder<ItemT> items_;
    int count_;
};

} // namespace brindle::bench
