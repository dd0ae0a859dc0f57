#include "BenchSetup.h"

#include "BenchInputs.h"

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
    bench->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(starts)
        ->ReportAggregatesOnly();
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
}
