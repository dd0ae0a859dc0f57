// The release form from process start to shown and idle, with 1,000 and with 100,000 references,
// beside the hand-written form of the same widgets and the bare dialogs' starts.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessTurns.h"

#include <string>

namespace {

constexpr std::array<int, 2> kFormReferenceCounts = {kReferenceCounts.front(),
                                                     kReferenceCounts.back()};
// The hand-written form's turn comes after the forms'.
constexpr std::size_t kHandWrittenTurn = kFormReferenceCounts.size();

// The forms and the hand-written form start in turns, as the rows compare them with one another
// within a few percent. The hand-written form runs in a folder without a settings file, which it
// does not read.
ProcessTurns& WindowTurns()
{
    static ProcessTurns turns(
        {
            {{SLEEVESCRIBE_BENCH_FORM},
             SettingsFolder(BenchInputsFolder(), kFormReferenceCounts[0])},
            {{SLEEVESCRIBE_BENCH_FORM},
             SettingsFolder(BenchInputsFolder(), kFormReferenceCounts[1])},
            {{SLEEVESCRIBE_BENCH_HAND_WRITTEN_FORM}, BenchInputsFolder()},
        },
        kWindowStarts);
    return turns;
}

const bool kRegistered = [] {
    for (std::size_t index = 0; index < kFormReferenceCounts.size(); ++index) {
        benchmark::RegisterBenchmark(
            ("FormStart/" + std::to_string(kFormReferenceCounts[index])).c_str(),
            [index](benchmark::State& state) { WindowTurns().Time(state, index); })
            ->Apply(WindowStart);
    }
    return true;
}();

void HandWrittenForm(benchmark::State& state)
{
    WindowTurns().Time(state, kHandWrittenTurn);
}
BENCHMARK(HandWrittenForm)->Apply(WindowStart);

} // namespace
