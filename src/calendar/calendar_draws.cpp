/*
 * Serves seeds, each with its first engine output, from a small buffer filled in batches. Next
 * takes one entry per call and has Refill run once the buffer is used up. A failed read is kept
 * and thrown only after the seeds read before it have been served.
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
    void ReadMany(std::uint32_t* seeds, std::size_t count, std::size_t& read) override {
        ProcessSeedSource().Read(seeds, count, read);
    }
};

} // namespace

void SeedReader::ReadMany(std::uint32_t* seeds, std::size_t count, std::size_t& read) {
    // Counts in the caller's own variable, so when Read throws, read already holds how many seeds
    // were stored.
    for (read = 0; read < count; ++read) seeds[read] = Read();
}

SeedReader& SourceSeeds() {
    static ProcessSeeds seeds;
    return seeds;
}

CalendarDraws::CalendarDraws(int draws, SeedReader& seeds)
    : seeds_(seeds), zone_(FollowedZone), drawsLeft_(static_cast<std::size_t>(std::max(draws, 1))) {
    zone_.Follow();
}

CalendarDraws::~CalendarDraws() { zone_.Settle(); }

PrimedSeed CalendarDraws::Next() {
    if (taken_ == filled_) Refill();
    // Still empty after Refill means a read failed; later calls throw the same exception again.
    if (taken_ == filled_) std::rethrow_exception(failedRead_);
    const PrimedSeed next{seed_[taken_], firstOutput_[taken_]};
    ++taken_;
    return next;
}

void CalendarDraws::Refill() {
    filled_ = 0;
    taken_ = 0;
    if (failedRead_) return; // this draw is the one whose read failed
    // A call that makes more draws than it said reads one seed at a time
    // for them.
    const std::size_t wanted = std::clamp<std::size_t>(drawsLeft_, 1, SideBySideLanes);
    try {
        seeds_.ReadMany(seed_, wanted, filled_);
    } catch (const std::exception&) {
        failedRead_ = std::current_exception();
    }
    // The smaller value keeps the unsigned count from wrapping: with 0 left, one seed is read and
    // 0 subtracted.
    drawsLeft_ -= std::min(drawsLeft_, filled_);
    FirstOutputs(seed_, firstOutput_, filled_);
}

} // namespace brindle::lib
