/*
 * Holds the inputs folder of the run and the repetition settings that cases apply when they are
 * registered. The folder is empty until SetBenchInputsFolder is called, so cases ask for it while
 * they run, not at registration.
 */
#include "BenchSetup.h"

#include "BenchInputs.h"

#include <cmath>
#include <vector>

namespace {

std::filesystem::path& InputsFolder()
{
    static std::filesystem::path folder;
    return folder;
}

} // namespace

const std::filesystem::path& BenchInputsFolder()
{
    return InputsFolder();
}

void SetBenchInputsFolder(std::filesystem::path folder)
{
    InputsFolder() = std::move(folder);
}

void EachReferenceCount(benchmark::internal::Benchmark* bench)
{
    for (const int references : kReferenceCounts) {
        bench->Arg(references);
    }
}

void InProcess(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly();
}

namespace {

void ProcessStarts(benchmark::internal::Benchmark* bench, int starts)
{
    // One iteration per repetition makes every start a sample of its own. With manual time, the
    // case has to report how long each start took.
    bench->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(starts)
        ->ReportAggregatesOnly();
}

double GeometricMean(const std::vector<double>& values)
{
    // Summing logarithms keeps a product of 301 times from overflowing. 40 and 52 give about 45.6;
    // a value of zero or less has no logarithm and makes the result 0.
    double logs = 0;
    for (const double value : values) {
        if (value <= 0) {
            return 0;
        }
        logs += std::log(value);
    }
    return values.empty() ? 0 : std::exp(logs / static_cast<double>(values.size()));
}

} // namespace

void WholeProcess(benchmark::internal::Benchmark* bench)
{
    constexpr int kStarts = 21;
    ProcessStarts(bench, kStarts);
}

void WindowStart(benchmark::internal::Benchmark* bench)
{
    ProcessStarts(bench, kWindowStarts);
    bench->ComputeStatistics("gmean", GeometricMean);
}
