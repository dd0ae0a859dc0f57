// sleevescribe-render as a user runs it: the maximal release, the file with the most references.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessRun.h"

namespace {

void Render(benchmark::State& state)
{
    const std::filesystem::path& inputs = BenchInputsFolder();
    const int references = kReferenceCounts.back();
    TimeProcess(state,
                {SLEEVESCRIBE_BENCH_RENDER, "--site", "lantern-square", "--settings",
                 SettingsFilePath(inputs, references).string(), ReleaseFilePath(inputs).string()},
                SettingsFolder(inputs, references));
}
BENCHMARK(Render)->Apply(WholeProcess);

} // namespace
