/*
 * Hands out seeds in batches: Next takes pairs from two parallel arrays and calls Refill when they
 * are used up. Refill reads the seeds one by one, then computes the first outputs of all it got in
 * one go. The constructor starts following the zone and the destructor settles it.
 */
#include "calendar/calendar_draws.h"

#include <algorithm>

#include "calendar/local_zone.h"
#include "calendar/seed_source.h"

namespace brindle::lib {
namespace {

class ProcessSeeds final : public SeedReader {
public:
    std::uint32_t Read() override { return ProcessSeedSource().Read(); }
};

} // namespace

SeedReader& SourceSeeds() {
    static ProcessSeeds seeds;
    return seeds;
}

CalendarDraws::CalendarDraws(int drawsAhead, SeedReader& seeds)
    : seeds_(seeds), zone_(FollowedZone), drawsAhead_(drawsAhead) {
    zone_.Follow();
}

CalendarDraws::~CalendarDraws() { zone_.Settle(); }

PrimedSeed CalendarDraws::Next() {
    if (taken_ == filled_) Refill();
    // If the third read fails, two seeds still go out, then this and each later call rethrows.
    if (taken_ == filled_) std::rethrow_exception(failedRead_);
    const PrimedSeed next{seed_[taken_], firstOutput_[taken_]};
    ++taken_;
    return next;
}

void CalendarDraws::Refill() {
    filled_ = 0;
    taken_ = 0;
    if (failedRead_) return; // this draw is the one whose read failed
    const auto wanted = static_cast<std::size_t>(std::clamp(drawsAhead_, 1, static_cast<int>(SideBySideLanes)));
    try {
        for (; filled_ < wanted; ++filled_) seed_[filled_] = seeds_.Read();
    } catch (const std::exception&) {
        failedRead_ = std::current_exception();
    }
    FirstOutputs(seed_, firstOutput_, filled_);
}

} // namespace brindle::lib
