// The console report of Google Benchmark followed by the ratios the suite is
// about, as Markdown tables: each figure set against its target.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brindle::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Sample {
        double secondsPerItem = 0;
        double allocsPerItem = 0;
        double ownedPerItem = 0;
        double versusFloor = 0;    // 0 where the benchmark has no floor beside it
        double versusLimit = 0;    // 0 where the benchmark has no limit beside it
        double versusPrevious = 0; // 0 where no previous release ran beside it
        double versusSmaller = 0;  // 0 where no smaller structures were built beside it
        double versusDense = 0;    // 0 where the benchmark has no dense pool beside it
        double peakPerFile = 0;    // heap peak of a load against the file's size, where measured
        double heldPerFile = 0;    // what the loaded pool holds against the file's size, where measured
    };
    struct Measured {
        std::vector<Sample> repetitions;
        std::optional<Sample> median; // Google Benchmark's own, when it reports aggregates
    };

    // The median over the repetitions, if the benchmark ran.
    std::optional<Sample> Typical(const std::string& name) const;
    std::optional<double> Ratio(const std::string& name, const std::string& base) const;
    std::optional<double> VersusFloor(const std::string& name) const;
    std::optional<double> VersusLimit(const std::string& name) const;
    // A ratio the benchmark measured beside it, where it did.
    std::optional<double> Positive(const std::string& name, double Sample::*field) const;
    std::optional<double> VersusPrevious(const std::string& name) const;
    std::optional<double> VersusSmaller(const std::string& name) const;
    std::optional<double> SparseToDense() const;

    // A ratio of each structure of 100 items, kind by kind and type by type.
    using Reference = std::optional<double> (RatioReporter::*)(const std::string&) const;
    void PrintStructureTable(std::ostream& out, const std::string& title, Reference reference, double target);
    void PrintStructureRatios(std::ostream& out);
    void PrintPoolRatios(std::ostream& out);
    void PrintMemory(std::ostream& out);
    void PrintItemRatios(std::ostream& out);
    void PrintPreviousRatios(std::ostream& out);
    // The structures of count items against the previous release (or the
    // other build), each judged against target where it is positive; gives
    // their geometric mean.
    std::optional<double> PrintVersusPreviousTable(std::ostream& out, int count, double target);
    void PrintAllocations(std::ostream& out);

    // A ratio as a table cell, counted against its target.
    std::string Judged(std::optional<double> ratio, double target);
    // Judged where there is a target (positive), else plain with three
    // decimals; "-" for no ratio.
    std::string JudgedOrPlain(std::optional<double> ratio, double target);

    std::map<std::string, Measured> measured_;
    int met_ = 0;
    int missed_ = 0;
};

} // namespace brindle::bench
