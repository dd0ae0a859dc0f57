// The release form from process start to shown and idle, with 1,000 and with 100,000 references,
// beside the hand-written form of the same widgets and the bare dialogs' starts.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessTurns.h"

#include <string>

namespace {

constexpr std::array<int, 2> kFormReferenceCounts = {kReferenceCounts.front(),
                                                     kReferenceCounts.back()};

// The turns of the programs after the forms'.
enum Turn : std::size_t
{
    kHandWrittenTurn = kFormReferenceCounts.size(),
    kBareDialogTurn,
    kLabelDialogTurn,
};

// Every window starts in turns with the others, as the rows compare them within a few percent.
// The programs other than the form run in a folder without a settings file, which they do not
// read.
ProcessTurns& WindowTurns()
{
    const std::filesystem::path& inputs = BenchInputsFolder();
    static ProcessTurns turns(
        {
            {{SLEEVESCRIBE_BENCH_FORM}, SettingsFolder(inputs, kFormReferenceCounts[0])},
            {{SLEEVESCRIBE_BENCH_FORM}, SettingsFolder(inputs, kFormReferenceCounts[1])},
            {{SLEEVESCRIBE_BENCH_HAND_WRITTEN_FORM}, inputs},
            {{SLEEVESCRIBE_BENCH_DIALOG}, inputs},
            {{SLEEVESCRIBE_BENCH_DIALOG, "--label"}, inputs},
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

// The same widgets built in code.
void HandWrittenForm(benchmark::State& state)
{
    WindowTurns().Time(state, kHandWrittenTurn);
}
BENCHMARK(HandWrittenForm)->Apply(WindowStart);

// A QApplication with one empty QDialog.
void BareDialog(benchmark::State& state)
{
    WindowTurns().Time(state, kBareDialogTurn);
}
BENCHMARK(BareDialog)->Apply(WindowStart);

// The same with one label in the dialog.
void LabelDialog(benchmark::State& state)
{
    WindowTurns().Time(state, kLabelDialogTurn);
}
BENCHMARK(LabelDialog)->Apply(WindowStart);

} // namespace
