// Usage: sleevescribe-bench --inputs=FOLDER [Google Benchmark flags]
//
// FOLDER holds what sleevescribe-bench-inputs made. Prints one table of every case beside its
// baseline and exits 1 when a ratio breaks its limit.
#include "BenchSetup.h"
#include "Comparisons.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kInputsFlag = "--inputs=";
// The allocator's own starting threshold; fixing it stops it from rising.
constexpr int kFreshBufferSize = 128 * 1024;

} // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> arguments{argv[0]};
    // The repetitions of every case and baseline in a shuffled order, so that a busy spell of the
    // machine falls on both sides of a ratio; later flags may turn it off.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleave.data());
    std::filesystem::path inputs;
    for (int index = 1; index < argc; ++index) {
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
    // Every large buffer (a settings file read whole, a list of many references) fresh from the
    // system, as in a program that loads the file once. Left to itself the allocator keeps such
    // buffers after the first few, and then what is measured depends on what ran before.
    mallopt(M_MMAP_THRESHOLD, kFreshBufferSize);
    // The windowed programs measured draw on no screen, and find the runtime folder Qt wants.
    // The screen is a desktop's, as the form is used on: on the plugin's own 800 x 600 the form
    // would not fit and would start in a scroll area its hand-written twin does not have.
    const std::filesystem::path screen = BenchInputsFolder() / "screen.json";
    std::ofstream(screen)
        << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, )"
           R"("height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const std::string platform = "offscreen:configfile=" + screen.string();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    const std::filesystem::path runtime = BenchInputsFolder() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    // The form keeps a recovery draft and remembered folders: the measured ones must not touch
    // the user's own.
    for (const auto& [variable, folder] :
         {std::pair{"XDG_STATE_HOME", "state"}, std::pair{"XDG_CONFIG_HOME", "config"}}) {
        const std::filesystem::path path = BenchInputsFolder() / folder;
        std::filesystem::create_directories(path);
        setenv(variable, path.c_str(), 1);
    }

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
