// The release form from process start to shown and idle, beside a bare dialog's start.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessRun.h"

namespace {

void FormStart(benchmark::State& state)
{
    TimeProcess(state, {SLEEVESCRIBE_BENCH_FORM},
                SettingsFolder(BenchInputsFolder(), kReferenceCounts.front()));
}
BENCHMARK(FormStart)->Apply(WholeProcess);

} // namespace
