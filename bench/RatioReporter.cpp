/*
 * Turns benchmark runs into a Markdown table of ratios and one overall verdict. ReportRuns stores
 * a figure or an error for each run key in measured_; Finalize then has FormatRow build a row for
 * every comparison with something recorded, looking the figures up by the same keys. Both
 * FormatRow and Finalize can clear allHold_ and nothing sets it again, so the verdict counts only
 * after Finalize.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <ostream>

namespace {

std::string RunKey(const benchmark::BenchmarkReporter::Run& run)
{
    // The key must equal the run names in the comparisons, so it takes just the function name and
    // the arguments, such as "LoadBiographyRefs/1000", and drops other parts of the name, such as
    // a repetition count.
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

std::string Format(const char* format, double value, const char* unit)
{
    std::array<char, 32> text{};
    // Text beyond 31 characters would be cut off, not written past the buffer.
    std::snprintf(text.data(), text.size(), format, value);
    return std::string(text.data()) + unit;
}

// Three significant digits in the unit that suits the size. The bounds are where the digits round
// up into the next decade: 9.996 is "10.0", not "10.00".
std::string FormatScaled(double value, double unitSize, const char* unit)
{
    const double scaled = value / unitSize;
    const char* format = scaled < 9.995 ? "%.2f" : scaled < 99.95 ? "%.1f" : "%.0f";
    return Format(format, scaled, unit);
}

std::string FormatSeconds(double seconds)
{
    // 999.6 µs rounds to "1.00 ms", not "1000 µs".
    if (seconds < 999.5e-6) {
        return FormatScaled(seconds, 1e-6, " µs");
    }
    // As above, one unit up: 0.9996 s becomes "1.00 s", not "1000 ms".
    if (seconds < 0.9995) {
        return FormatScaled(seconds, 1e-3, " ms");
    }
    return FormatScaled(seconds, 1, " s");
}

std::string FormatBytes(double bytes)
{
    return FormatScaled(bytes, 1024.0 * 1024.0, " MiB");
}

std::string FormatLimit(const Comparison::Limit& limit)
{
    // %g drops trailing zeros, so a non-strict limit of 3.0 reads "≤ 3".
    return Format("%g", limit.ratio, "").insert(0, limit.strict ? "< " : "≤ ");
}

bool Holds(double ratio, const Comparison::Limit& limit)
{
    return limit.strict ? ratio < limit.ratio : ratio <= limit.ratio;
}

void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows)
{
    // The first row sets the number of columns: there must be one, and no later row may be longer,
    // or it would index past the widths.
    std::vector<std::size_t> widths(rows.front().size(), 3);
    // Column widths in characters, for a table that lines up in a terminal too.
    const auto characters = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            // UTF-8 continuation bytes have 10 as their top bits. Skipping them counts code
            // points, so "≤" takes three bytes but one character of width.
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], characters(row[column]));
        }
    }
    const auto printRow = [&](const std::vector<std::string>& row) {
        out << '|';
        for (std::size_t column = 0; column < row.size(); ++column) {
            out << ' ' << row[column] << std::string(widths[column] - characters(row[column]), ' ')
                << " |";
        }
        out << '\n';
    };
    printRow(rows.front());
    out << '|';
    for (const std::size_t width : widths) {
        // The two extra dashes stand under the spaces that printRow puts around a cell.
        out << std::string(width + 2, '-') << '|';
    }
    out << '\n';
    std::for_each(rows.begin() + 1, rows.end(), printRow);
}

} // namespace

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : comparisons_(std::move(comparisons))
{}

bool RatioReporter::ReportContext(const Context& /*context*/)
{
    return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string key = RunKey(run);
        if (run.error_occurred) {
            // The error replaces any figures the key had. A figure that arrives later does not
            // clear it, so the row goes on showing the error.
            measured_[key] = {0, 0, false, run.error_message};
            GetErrorStream() << key << ": " << run.error_message << '\n';
            continue;
        }
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        const bool geometricMean = aggregate && run.aggregate_name == "gmean";
        const bool median = aggregate && run.aggregate_name == "median";
        // Without repetitions there is no median; the single run stands for it.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        // This leaves out the separate repetitions of a repeated case and the aggregates that are
        // not used, such as the mean.
        if (!geometricMean && !median && !single) {
            continue;
        }
        Measured& entry = measured_[key];
        // A case that gives its geometric mean is measured by it (BenchSetup.h: WindowStart).
        if (median && entry.geometricMean) {
            continue;
        }
        // A geometric mean overwrites an earlier median, and a later median is skipped above, so
        // the order in which the two arrive does not matter.
        entry.geometricMean = geometricMean;
        // The adjusted time is in the run's own unit, and the multiplier is that unit's count per
        // second: 250 in milliseconds gives 250 / 1000 = 0.25 s.
        entry.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (const auto peak = run.counters.find("peak_memory"); peak != run.counters.end()) {
            entry.peakBytes = peak->second.value;
        }
        // Progress goes to the error stream so that it stays out of the table on the output
        // stream.
        GetErrorStream() << "measured " << key << '\n';
    }
}

std::vector<std::string> RatioReporter::FormatRow(const Comparison& row)
{
    const auto value = [&](const std::string& run) -> std::optional<double> {
        // Uses find because operator[] would add an empty entry, which Finalize would then take
        // for a recorded run. A failed run gives no value, which keeps its zero figures out of the
        // ratio.
        const auto found = measured_.find(run);
        if (found == measured_.end() || !found->second.error.empty()) {
            return std::nullopt;
        }
        return row.quantity == Comparison::Quantity::Time ? found->second.seconds
                                                          : found->second.peakBytes;
    };
    const auto show = [&](const std::string& run, std::optional<double> measured) {
        if (const auto found = measured_.find(run);
            found != measured_.end() && !found->second.error.empty()) {
            return "error: " + found->second.error;
        }
        if (!measured) {
            return std::string("not measured");
        }
        return row.quantity == Comparison::Quantity::Time ? FormatSeconds(*measured)
                                                          : FormatBytes(*measured);
    };

    const std::optional<double> caseValue = value(row.caseRun);
    // A budget takes the place of a measured baseline. It is in seconds or bytes, as the row's
    // quantity says, since it is formatted like a measurement.
    const std::optional<double> baselineValue = row.budget ? row.budget : value(row.baselineRun);
    std::string ratio = "—";
    std::string verdict;
    // A baseline of zero, such as the peak of a run without a "peak_memory" counter, cannot be
    // divided by; a row with a limit then counts as not measured.
    if (caseValue && baselineValue && *baselineValue > 0) {
        const double measuredRatio = *caseValue / *baselineValue;
        ratio = Format("%.2f", measuredRatio, "");
        if (row.limit) {
            // The limit is tested on the unrounded ratio: 3.004 is shown as "3.00" and still
            // breaks "≤ 3".
            const bool holds = Holds(measuredRatio, *row.limit);
            allHold_ = allHold_ && holds;
            verdict = FormatLimit(*row.limit) + (holds ? ": holds" : ": FAILS");
        }
    } else if (row.limit) {
        allHold_ = false;
        verdict = FormatLimit(*row.limit) + ": not measured";
    }
    return {row.what,    show(row.caseRun, caseValue),
            row.against, show(row.baselineRun, baselineValue),
            ratio,       verdict};
}

void RatioReporter::Finalize()
{
    std::vector<std::vector<std::string>> table = {
        {"case", "result", "baseline", "result", "ratio", "limit"}};
    for (const Comparison& row : comparisons_) {
        // One recorded side is enough for a row, even if all it recorded is an error, so a run of
        // a few cases prints only the rows they touch. A row with a budget depends on its case
        // alone.
        if (measured_.contains(row.caseRun) ||
            (!row.budget && measured_.contains(row.baselineRun))) {
            table.push_back(FormatRow(row));
        }
    }
    // Only the heading is there. A run that measured nothing must not pass for one that kept its
    // limits.
    if (table.size() == 1) {
        GetErrorStream() << "Nothing was measured.\n";
        allHold_ = false;
        return;
    }
    PrintTable(GetOutputStream(), table);
}
