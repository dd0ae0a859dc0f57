#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One row of the table: a case beside the baseline it is judged against.
struct Comparison
{
    enum class Quantity
    {
        Time,
        PeakMemory
    };
    struct Limit
    {
        double ratio;
        bool strict; // the ratio must stay below it, not merely reach it
    };

    std::string what;    // the case, as the table names it
    std::string caseRun; // the benchmark's name with its argument
    std::string against;
    std::string baselineRun; // empty when the baseline is a budget
    Quantity quantity = Quantity::Time;
    std::optional<Limit> limit;
    // A fixed amount instead of a measured baseline, in seconds or bytes: a target that is not a
    // multiple of any run.
    std::optional<double> budget = std::nullopt;
};

// Every row, in the order the table shows them.
std::vector<Comparison> Comparisons();
