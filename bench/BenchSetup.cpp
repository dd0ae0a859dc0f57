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
    bench->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly();
}

void WholeProcess(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(21)
        ->ReportAggregatesOnly();
}
