// The release form from process start to shown and idle, with 1,000 and with 100,000 references,
// beside the hand-written form of the same widgets and the bare dialogs' starts.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessRun.h"

#include <string>

namespace {

const bool kRegistered = [] {
    for (const int references : {kReferenceCounts.front(), kReferenceCounts.back()}) {
        benchmark::RegisterBenchmark(("FormStart/" + std::to_string(references)).c_str(),
                                     [references](benchmark::State& state) {
                                         TimeProcess(
                                             state, {SLEEVESCRIBE_BENCH_FORM},
                                             SettingsFolder(BenchInputsFolder(), references));
                                     })
            ->Apply(WindowStart);
    }
    return true;
}();

// The same widgets built in code, in a folder without a settings file, which it does not read.
void HandWrittenForm(benchmark::State& state)
{
    TimeProcess(state, {SLEEVESCRIBE_BENCH_HAND_WRITTEN_FORM}, BenchInputsFolder());
}
BENCHMARK(HandWrittenForm)->Apply(WindowStart);

} // namespace
