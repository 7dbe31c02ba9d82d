// What the calendar draws of one exported call share: the local time zone,
// followed once for the call, and the engines of its draws.
//
// Every draw still has its own engine seeded by its own read of the seed
// source; only when the seed is read and the engine's first output is
// computed moves within the call. A call reads the seeds of all its draws at
// once and computes their first outputs side by side. Nothing of it outlives
// the call: a forked child never repeats its parent's seeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>

#include "calendar/first_outputs.h"
#include "calendar/local_zone.h"
#include "calendar/primed_mt19937.h"

namespace brindle::lib {

// Where the seeds of the draws come from: the process's seed source, or
// given values in tests.
class SeedReader {
public:
    virtual std::uint32_t Read() = 0;

    // Fills seeds[0, count) in order, by default one Read at a time. A failed
    // read is raised once the seeds read before it are in place; read is
    // then their number (count else).
    virtual void ReadMany(std::uint32_t* seeds, std::size_t count, std::size_t& read);

protected:
    ~SeedReader() = default;
};

// Reads ProcessSeedSource(), a call's seeds at once.
SeedReader& SourceSeeds();

class CalendarDraws {
public:
    // Follows the process's time zone (TZ cannot change during a call; the
    // system's zone is loaded again only before a conversion that could
    // load it itself, LocalZone::BeforeLoadingConversion).
    // draws: how many draws the call makes at most; a call that completes
    // makes that many.
    explicit CalendarDraws(int draws, SeedReader& seeds = SourceSeeds());
    ~CalendarDraws();
    CalendarDraws(const CalendarDraws&) = delete;
    CalendarDraws& operator=(const CalendarDraws&) = delete;

    // The zone the call's draws take their bounds and conversions in.
    LocalZone& Zone() const { return zone_; }

    // The next draw's seed and first output. The first draw reads the seeds
    // of every draw (up to SideBySideLanes at a time). A failed read is
    // raised at the draw whose seed it was to be, so that everything drawn
    // before it (identifiers, codes) is drawn as if each seed had been read
    // at its own draw.
    PrimedSeed Next();

private:
    void Refill();

    SeedReader& seeds_;
    LocalZone& zone_;
    std::size_t drawsLeft_;
    std::uint32_t seed_[SideBySideLanes];
    std::uint32_t firstOutput_[SideBySideLanes];
    std::size_t filled_ = 0;
    std::size_t taken_ = 0;
    std::exception_ptr failedRead_;
};

} // namespace brindle::lib
