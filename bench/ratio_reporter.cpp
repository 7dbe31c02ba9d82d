/*
 * Gathers the figures of the benchmarks as Google Benchmark reports them and, once all have run,
 * prints tables of ratios judged against fixed targets. ReportRuns files samples in measured_
 * under the benchmark's name, and Typical reduces them to one sample per name, from which the
 * ratio lookups draw. A lookup with no figure returns nullopt, which is mostly printed as a dash.
 * Judged formats a ratio and also counts it in met_ or missed_, so the totals are right only after
 * the tables have been printed.
 */
#include "ratio_reporter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "brindle/item_types.hpp"
#include "brindle/struct_kinds.hpp"
#include "median.h"
#include "names.h"
#include "previous_release.h"

namespace brindle::bench {
namespace {

// The floor's targets depend on the time zone: with TZ set the floor's
// conversions cost less (mktime has no zone file to look at) while the
// library's localtime applies the zone's rules.
constexpr double StructToFloorTarget = 0.08;
constexpr double StructToFloorTargetWithTz = 0.17;
// An upper bound like the other targets: 1.3 lets a structure cost up to 30 % more than the limit
// items beside it.
constexpr double StructToLimitTarget = 1.3;
// GetItem against its floor, every item type: a single draw has no other to
// share its seeding with, so it costs most of a structure's item and more.
constexpr double GetItemToFloorTarget = 0.16;
constexpr double GetItemToFloorTargetWithTz = 0.30;
// A structure's cost per item, at 100 items against structures of 10 built
// beside it (0.69 to 0.87): never more per item for a larger structure.
constexpr double LinearTarget = 1.0;
// At 17 items against structures of 16: no step where the side-by-side
// seeding takes a wider pass.
constexpr double StepTarget = 1.03;
// Against the previous release (1.1.0) called beside the library: a
// structure of 100 items at most 0.75 of its cost, 0.65 over all kinds and
// types; of 10 items 0.85 over them; GetItem 0.90 over the item types and
// none slower, within the 2 % that two identical builds scatter side by
// side.
constexpr double StructToPreviousTarget = 0.75;
constexpr double StructToPreviousMeanTarget = 0.65;
constexpr double SmallStructToPreviousMeanTarget = 0.85;
constexpr double GetItemToPreviousTarget = 1.02;
constexpr double GetItemToPreviousMeanTarget = 0.90;
// Against another build of the same code beside it (--beside), over all
// kinds and types: a Clang build against GCC's, say.
constexpr double StructToOtherBuildMeanTarget = 1.05;
constexpr double GetItemToOtherBuildMeanTarget = 1.08;
constexpr double SparseToDenseTarget = 1.3;
// The first call may take half as long again as the getline loop over the same file.
constexpr double LoadToGetlineTarget = 1.5;
constexpr double PeakToFileTarget = 2.0;

// Only the presence of TZ counts: a TZ set to the empty string still selects the higher targets.
bool TzSet() { return std::getenv("TZ") != nullptr; }
double FloorTarget() { return TzSet() ? StructToFloorTargetWithTz : StructToFloorTarget; }
double GetItemTarget() { return TzSet() ? GetItemToFloorTargetWithTz : GetItemToFloorTarget; }

std::string Fixed(double value, int decimals) {
    // Room for 31 characters and the terminator; snprintf cuts off a longer number instead of
    // writing past the end.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The head of a table with a row per item type and a column per kind.
std::string StructTableHeader() {
    // The names and the rule below them grow in the same loop, because a Markdown table needs as
    // many columns in one as in the other.
    std::string names = "| item type |", rule = "|---|";
    for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
        names += " GetStruct" + std::to_string(kind) + " |";
        rule += "---|";
    }
    return names + "\n" + rule + "\n";
}

// The geometric mean of the ratios added, none where none was.
class GeometricMean {
public:
    // A missing ratio is passed over, so it pulls the mean neither way. A ratio has to be above 0
    // for the logarithm to be finite; VersusPrevious, which feeds both means, returns nothing
    // else.
    void Add(std::optional<double> ratio) {
        if (!ratio) return;
        logSum_ += std::log(*ratio);
        ++count_;
    }
    // Averaging logarithms weighs a halving and a doubling alike: 0.5 and 2.0 have logarithms that
    // sum to 0, so the mean is 1.0, where the arithmetic mean would be 1.25.
    std::optional<double> Value() const {
        if (count_ == 0) return std::nullopt;
        return std::exp(logSum_ / count_);
    }

private:
    double logSum_ = 0;
    int count_ = 0;
};

// A benchmark sets just the counters it measures. The fallback is 1 for the item count, which is a
// divisor, and 0 for the other figures, which the Versus lookups read as not measured.
double CounterOr(const benchmark::UserCounters& counters, const char* name, double fallback) {
    const auto found = counters.find(name);
    return found == counters.end() ? fallback : found->second.value;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    // The base class keeps printing its usual console lines; the loop below gathers the figures
    // besides.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run leaves no sample, so its time cannot slip into a median.
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Of the aggregates only the median passes. The mean and the deviations arrive through
        // this same call and would otherwise be stored as if they were repetitions.
        if (run.run_type != Run::RT_Iteration && !median) continue;
        // Process CPU time: what the calls cost, whatever else the machine runs.
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The time is that of one iteration, so dividing by the items of an iteration gives the
        // cost of one: 0.02 s over 100 items is 0.0002 s. The values fill Sample by position, here
        // and in Typical, so a new field has to be added at the same place in both lists.
        const Sample sample{seconds / CounterOr(run.counters, ItemsCounter, 1),
                            CounterOr(run.counters, AllocsCounter, 0),
                            CounterOr(run.counters, OwnedCounter, 0),
                            CounterOr(run.counters, VersusFloorCounter, 0),
                            CounterOr(run.counters, VersusLimitCounter, 0),
                            CounterOr(run.counters, VersusPreviousCounter, 0),
                            CounterOr(run.counters, VersusSmallerCounter, 0),
                            CounterOr(run.counters, VersusDenseCounter, 0),
                            CounterOr(run.counters, PeakCounter, 0),
                            CounterOr(run.counters, HeldCounter, 0)};
        // The function name leaves out the suffixes that settings add to the full name. LoadPeak,
        // registered with a fixed iteration count, is therefore still found under LoadPeakName.
        Measured& measured = measured_[run.run_name.function_name];
        if (median) {
            measured.median = sample;
        } else {
            measured.repetitions.push_back(sample);
        }
    }
}

// One sample to stand for a benchmark: the library's own median where it reported one, else
// medians taken here over the repetitions. The second case arises with a single repetition, for
// which Google Benchmark computes no aggregates.
std::optional<RatioReporter::Sample> RatioReporter::Typical(const std::string& name) const {
    const auto found = measured_.find(name);
    if (found == measured_.end()) return std::nullopt;
    const Measured& measured = found->second;
    if (measured.median) return measured.median;
    // Median must not be given an empty list, so this test has to come before the lambda is used.
    if (measured.repetitions.empty()) return std::nullopt;
    // Takes the median of one field at a time, so the sample returned can join figures from
    // different repetitions. Of an even count Median picks the upper middle value: 0.7 and 0.9
    // give 0.9.
    const auto median = [&](double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : measured.repetitions) values.push_back(sample.*field);
        return Median(values);
    };
    return Sample{median(&Sample::secondsPerItem), median(&Sample::allocsPerItem), median(&Sample::ownedPerItem),
                  median(&Sample::versusFloor),    median(&Sample::versusLimit),   median(&Sample::versusPrevious),
                  median(&Sample::versusSmaller),  median(&Sample::versusDense),   median(&Sample::peakPerFile),
                  median(&Sample::heldPerFile)};
}

// Compares two benchmarks that were timed separately, by their seconds per item. The Versus
// lookups instead read a ratio that a single benchmark had already worked out and stored as a
// counter. A base time of 0 yields nullopt, not a division by zero.
std::optional<double> RatioReporter::Ratio(const std::string& name, const std::string& base) const {
    const auto value = Typical(name);
    const auto reference = Typical(base);
    if (!value || !reference || reference->secondsPerItem <= 0) return std::nullopt;
    return value->secondsPerItem / reference->secondsPerItem;
}

// A value of 0 means that the run had no such counter, since that is what ReportRuns fills in, so
// it must not be shown as a very good ratio.
std::optional<double> RatioReporter::VersusFloor(const std::string& name) const {
    const auto value = Typical(name);
    if (!value || value->versusFloor <= 0) return std::nullopt;
    return value->versusFloor;
}

std::optional<double> RatioReporter::VersusLimit(const std::string& name) const {
    const auto value = Typical(name);
    if (!value || value->versusLimit <= 0) return std::nullopt;
    return value->versusLimit;
}

// The pointer to member chooses the ratio to read, under the same rule that 0 means not measured.
std::optional<double> RatioReporter::Positive(const std::string& name, double Sample::*field) const {
    const auto value = Typical(name);
    if (!value || (*value).*field <= 0) return std::nullopt;
    return (*value).*field;
}

std::optional<double> RatioReporter::VersusPrevious(const std::string& name) const {
    return Positive(name, &Sample::versusPrevious);
}

std::optional<double> RatioReporter::VersusSmaller(const std::string& name) const {
    return Positive(name, &Sample::versusSmaller);
}

// Takes no name because one benchmark alone sets this counter, having drawn from both pools in
// turns within its loop.
std::optional<double> RatioReporter::SparseToDense() const {
    const auto value = Typical(SparseBesideDenseName);
    if (!value || value->versusDense <= 0) return std::nullopt;
    return value->versusDense;
}

// Counts as well as formats, so it has to be called exactly once per printed figure; a second call
// would count the same ratio twice. A missing ratio counts neither as met nor as missed.
std::string RatioReporter::Judged(std::optional<double> ratio, double target) {
    if (!ratio) return "-";
    // Three decimals where the target is a fraction.
    const int decimals = target < 1 ? 3 : 2;
    // The unrounded ratio is compared, and one equal to the target meets it. So 1.304 against 1.3
    // is printed as "1.30 MISSED", though the digits shown look equal.
    if (*ratio <= target) {
        ++met_;
        return Fixed(*ratio, decimals);
    }
    ++missed_;
    return Fixed(*ratio, decimals) + " MISSED";
}

// A target of 0 stands for no target: the ratio is printed plainly with three decimals and stays
// out of the totals.
std::string RatioReporter::JudgedOrPlain(std::optional<double> ratio, double target) {
    if (target > 0) return Judged(ratio, target);
    return ratio ? Fixed(*ratio, 3) : "-";
}

// reference is the lookup that supplies the cells, so the same loops serve the floor table and the
// limit table. The names come from StructName, as they must match those the benchmarks were
// registered under; a name without samples gives a dash.
void RatioReporter::PrintStructureTable(std::ostream& out, const std::string& title, Reference reference,
                                        double target) {
    out << "\n" << title << " (target <= " << Fixed(target, 2) << "):\n\n" << StructTableHeader();
    for (const int type : StructItemTypes) {
        out << "| " << type;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind)
            out << " | " << Judged((this->*reference)(StructName(kind, type, 100)), target);
        out << " |\n";
    }
}

void RatioReporter::PrintStructureRatios(std::ostream& out) {
    // The title says whether TZ is set because the target changes with it: 0.17 with TZ, 0.08
    // without. The same figures can thus pass in one environment and miss in the other.
    PrintStructureTable(out,
                        std::string("Cost of a structure of 100 items / 100 floor items built beside it, TZ ") +
                            (TzSet() ? "set" : "unset"),
                        &RatioReporter::VersusFloor, FloorTarget());
    PrintStructureTable(out, "Cost of a structure of 100 items / 100 limit items built beside it",
                        &RatioReporter::VersusLimit, StructToLimitTarget);

    // The counter already holds a ratio of costs per item, so the different sizes need no further
    // scaling: 0.80 means that an item in a structure of 100 costs four fifths of one in a
    // structure of 10.
    out << "\nCost per item of a structure of 100 items / of structures of 10 items built beside it (target <= "
        << Fixed(LinearTarget, 2) << "):\n\n"
        << StructTableHeader();
    for (const int type : StructItemTypes) {
        out << "| " << type;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind)
            out << " | " << Judged(VersusSmaller(StructName(kind, type, 100)), LinearTarget);
        out << " |\n";
    }

    out << "\nCost per item of a structure of " << StepAbove << " items / of structures of " << StepBelow
        << " items built beside it (target <= " << Fixed(StepTarget, 2) << "):\n\n"
        << StructTableHeader();
    // The rows are limited to StepItemTypes, the types that structures of this size are run with;
    // going through StructItemTypes would add rows of dashes.
    for (const int type : StepItemTypes) {
        out << "| " << type;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind)
            out << " | " << Judged(VersusSmaller(StructName(kind, type, StepAbove)), StepTarget);
        out << " |\n";
    }
}

// Prints the table and returns the geometric mean over its cells, nullopt if no cell had a ratio.
// The mean is left unjudged here, so the caller decides whether it has a target. With target 0 the
// cells themselves are not counted either.
std::optional<double> RatioReporter::PrintVersusPreviousTable(std::ostream& out, int count, double target) {
    out << StructTableHeader();
    GeometricMean mean;
    for (const int type : StructItemTypes) {
        out << "| " << type;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            const auto ratio = VersusPrevious(StructName(kind, type, count));
            mean.Add(ratio);
            out << " | " << JudgedOrPlain(ratio, target);
        }
        out << " |\n";
    }
    return mean.Value();
}

void RatioReporter::PrintPreviousRatios(std::ostream& out) {
    // Without a second library no calls were clocked beside it, so one line takes the place of
    // tables full of dashes.
    if (!PreviousRelease::Loaded()) {
        out << "\nNo previous release ran beside the library (--previous=PATH).\n";
        return;
    }
    const bool other = PreviousRelease::OtherBuild();
    const std::string beside = other ? "the other build beside it" : "the same calls of the previous release beside it";
    // The 0 switches off the verdict on single cells when the second library is another build of
    // the same code. The means are then judged against their own, looser targets, and the headings
    // below leave out the "each" part.
    const double structEach = other ? 0 : StructToPreviousTarget;
    const double structMean = other ? StructToOtherBuildMeanTarget : StructToPreviousMeanTarget;
    const double itemEach = other ? 0 : GetItemToPreviousTarget;
    const double itemMean = other ? GetItemToOtherBuildMeanTarget : GetItemToPreviousMeanTarget;

    out << "\nCost of a structure of 100 items / " << beside << " (target";
    if (structEach > 0) out << " <= " << Fixed(structEach, 2) << " each,";
    out << " <= " << Fixed(structMean, 2) << " their geometric mean):\n\n";
    // The call writes the table as it works out the mean, so it has to come after the heading and
    // before the line that prints the mean.
    const auto mean = PrintVersusPreviousTable(out, 100, structEach);
    out << "\nGeometric mean: " << Judged(mean, structMean) << "\n";

    out << "\nCost of a structure of 10 items / " << beside;
    if (!other) out << " (target <= " << Fixed(SmallStructToPreviousMeanTarget, 2) << " their geometric mean)";
    out << ":\n\n";
    // Single cells have no target at 10 items. The mean has one against the previous release, and
    // none against another build, where the heading names none and the 0 below keeps it out of the
    // totals.
    const auto smallMean = PrintVersusPreviousTable(out, 10, 0);
    out << "\nGeometric mean: " << JudgedOrPlain(smallMean, other ? 0 : SmallStructToPreviousMeanTarget) << "\n";

    out << "\nGetItem / " << (other ? "the other build's" : "the previous release's") << " GetItem beside it (target";
    if (itemEach > 0) out << " <= " << Fixed(itemEach, 2) << " each,";
    out << " <= " << Fixed(itemMean, 2) << " their geometric mean):\n\n| item type |";
    for (int type = FirstItemType; type <= LastItemType; ++type) out << ' ' << type << " |";
    out << "\n|---|";
    for (int type = FirstItemType; type <= LastItemType; ++type) out << "---|";
    out << "\n|";
    // Collects the ratios while the row is printed, so that the mean below covers the same item
    // types as the row.
    GeometricMean itemRatios;
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        const auto ratio = VersusPrevious(GetItemName(type));
        itemRatios.Add(ratio);
        out << ' ' << JudgedOrPlain(ratio, itemEach) << " |";
    }
    // Judged on top of the single cells, so against the previous release a full row adds one
    // verdict per item type and one more for the mean.
    out << "\n\nGeometric mean: " << Judged(itemRatios.Value(), itemMean) << "\n";
}

// The draw ratio comes from one benchmark that alternates between the pools. The three loading
// ratios each pair a first call with the getline loop over the same pool's file, so the numerator
// and the base have to be changed together. A benchmark left out by a filter leaves a dash in its
// row.
void RatioReporter::PrintPoolRatios(std::ostream& out) {
    out << "\n| comparison | ratio | target |\n|---|---|---|\n"
        << "| identifier draw, sparse pool / dense pool drawn beside it | "
        << Judged(SparseToDense(), SparseToDenseTarget) << " | <= " << Fixed(SparseToDenseTarget, 1) << " |\n"
        << "| first call loading 1,000,000 lines, 100 of them drawable (sparse) / getline loop over that file | "
        << Judged(Ratio(FirstCallSparseName, GetlineSparseName), LoadToGetlineTarget)
        << " | <= " << Fixed(LoadToGetlineTarget, 1) << " |\n"
        << "| first call loading 1,000,000 different drawable names (dense) / getline loop over that file | "
        << Judged(Ratio(FirstCallDenseName, GetlineDenseName), LoadToGetlineTarget)
        << " | <= " << Fixed(LoadToGetlineTarget, 1) << " |\n"
        << "| first GetStruct from the dense list / getline loop over that file | "
        << Judged(Ratio(FirstStructName, GetlineDenseName), LoadToGetlineTarget)
        << " | <= " << Fixed(LoadToGetlineTarget, 1) << " |\n";
}

void RatioReporter::PrintMemory(std::ostream& out) {
    const auto measured = Typical(LoadPeakName);
    // When the load was not measured the whole section is left out, heading included.
    if (!measured) return;
    // Both figures are already divided by the file's size: a peak of 150 MB for a file of 100 MB
    // reads 1.50 and meets the target of 2.0. The bytes held are shown for information and are not
    // counted.
    out << "\nHeap bytes of loading the large list / the file's size:\n\n"
        << "| measure | ratio | target |\n|---|---|---|\n"
        << "| peak during the load | " << Judged(measured->peakPerFile, PeakToFileTarget)
        << " | <= " << Fixed(PeakToFileTarget, 1) << " |\n"
        << "| held by the loaded pool | " << Fixed(measured->heldPerFile, 2) << " | |\n";
}

void RatioReporter::PrintItemRatios(std::ostream& out) {
    out << "\nGetItem / the floor (target <= " << Fixed(GetItemTarget(), 2)
        << "), GetItem / the limit, the limit / the floor, and allocations per\n"
           "item (owned by the item + short-lived):\n\n"
        << "| item type | GetItem / floor beside it | target | GetItem / limit beside it | limit / floor | GetItem "
           "allocations | floor allocations |\n|---|---|---|---|---|---|---|\n";
    for (int type = FirstItemType; type <= LastItemType; ++type) {
        const auto ratio = VersusFloor(GetItemName(type));
        const auto toLimit = VersusLimit(GetItemName(type));
        // This ratio is taken between two separately timed benchmarks, while the two above come
        // from counters clocked side by side. Multiplying the limit columns therefore need not
        // give exactly the floor column.
        const auto limitToFloor = Ratio(LimitName(type), FloorName(type));
        const auto item = Typical(GetItemName(type));
        const auto floor = Typical(FloorName(type));
        // Skips the row before Judged is reached, so an incomplete item type leaves the totals
        // alone. The limit figures are not required; without them the row is kept and shows dashes
        // in their place.
        if (!ratio || !item || !floor) continue;
        const double target = GetItemTarget();
        out << "| " << type << " | " << Judged(ratio, target) << " | <= " << Fixed(target, 3) << " | "
            << (toLimit ? Fixed(*toLimit, 2) : "-") << " | " << (limitToFloor ? Fixed(*limitToFloor, 3) : "-") << " | "
            << Fixed(item->ownedPerItem, 0) << " + " << Fixed(item->allocsPerItem - item->ownedPerItem, 2) << " | "
            << Fixed(floor->ownedPerItem, 0) << " + " << Fixed(floor->allocsPerItem - floor->ownedPerItem, 2) << " |\n";
    }
}

// Purely informative: nothing here goes through Judged, so a short-lived part above zero shows in
// the table but does not count as a miss.
void RatioReporter::PrintAllocations(std::ostream& out) {
    out << "\nAllocations per item in structures of 100 items, owned by the structure (items, nodes,\n"
        << "tables) + short-lived (none expected: a duplicate draw is dropped before its item is built):\n\n"
        << StructTableHeader();
    for (const int type : StructItemTypes) {
        out << "| " << type;
        for (int kind = FirstStructKind; kind <= LastStructKind; ++kind) {
            const auto measured = Typical(StructName(kind, type, 100));
            out << " | ";
            if (!measured) {
                out << "-";
            } else {
                out << Fixed(measured->ownedPerItem, 2) << " + "
                    << Fixed(measured->allocsPerItem - measured->ownedPerItem, 2);
            }
        }
        out << " |\n";
    }
}

// Google Benchmark calls this once after the last run, when measured_ is complete. The tables go
// to the reporter's own output stream, below the console lines of the base class.
void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nRatios of CPU time per item (medians over the repetitions), measured side by side in this run\n";
    PrintStructureRatios(out);
    PrintPoolRatios(out);
    PrintMemory(out);
    PrintItemRatios(out);
    PrintPreviousRatios(out);
    PrintAllocations(out);
    // Has to stay the last output, since the calls above are what raise the two counts. Ratios
    // shown as a dash are in neither, so a filtered run reports fewer targets in all.
    out << "\nTargets: " << met_ << " met, " << missed_ << " missed\n";
}

} // namespace brindle::bench
