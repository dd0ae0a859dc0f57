#pragma once

#include "Comparisons.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Collects the median of every case, or its geometric mean where it gives one, and, at the end,
// prints one Markdown table of the comparisons: each case beside its baseline, the ratio, and
// whether the ratio keeps its limit.
class RatioReporter final : public benchmark::BenchmarkReporter
{
public:
    explicit RatioReporter(std::vector<Comparison> comparisons);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a limit was broken, or a row with a limit lacked a measurement.
    bool AllLimitsHold() const { return allHold_; }

private:
    struct Measured
    {
        double seconds = 0;
        double peakBytes = 0;
        bool geometricMean = false;
        std::string error;
    };

    std::vector<std::string> FormatRow(const Comparison& row);

    std::vector<Comparison> comparisons_;
    std::map<std::string, Measured> measured_;
    bool allHold_ = true;
};
