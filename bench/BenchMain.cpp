// Usage: sleevescribe-bench --inputs=FOLDER [Google Benchmark flags]
//
// FOLDER holds what sleevescribe-bench-inputs made. Prints one table of every case beside its
// baseline and exits 1 when a ratio breaks its limit.
#include "BenchSetup.h"
#include "Comparisons.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kInputsFlag = "--inputs=";

} // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> arguments;
    std::filesystem::path inputs;
    for (int index = 0; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(kInputsFlag)) {
            inputs = argument.substr(kInputsFlag.size());
        } else {
            arguments.push_back(argv[index]);
        }
    }
    if (inputs.empty() || !std::filesystem::is_directory(inputs)) {
        std::cerr << "usage: sleevescribe-bench --inputs=FOLDER [benchmark flags]\n"
                     "FOLDER is what sleevescribe-bench-inputs made; bench/run does both.\n";
        return 2;
    }
    SetBenchInputsFolder(std::filesystem::absolute(inputs));
    // The windowed programs measured draw on no screen, and find the runtime folder Qt wants.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path runtime = BenchInputsFolder() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);

    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    RatioReporter reporter(Comparisons());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AllLimitsHold() ? 0 : 1;
}
