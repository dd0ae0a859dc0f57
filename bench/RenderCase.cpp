// sleevescribe-render as a user runs it: the maximal release with each settings file, the largest
// release files, and a settings file holding one enormous name.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessRun.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Paths are made when a case runs: the inputs folder is known only then.
using InputPath = std::function<std::filesystem::path(const std::filesystem::path& inputs)>;

// One benchmark to register. The two functions turn the inputs folder into file paths once the
// case runs.
struct RenderCase
{
    std::string name;
    std::string site;
    InputPath release;
    InputPath settings;
};

InputPath Settings(int references)
{
    // The count is captured by value because the function is called long after Settings has
    // returned.
    return [references](const std::filesystem::path& inputs) {
        return SettingsFilePath(inputs, references);
    };
}

std::vector<RenderCase> RenderCases()
{
    const InputPath maximal = ReleaseFilePath;
    std::vector<RenderCase> cases;
    for (const int references : kRenderReferenceCounts) {
        // The count is written into the name instead of being passed as a benchmark argument; the
        // run's key has the form "name/count" either way.
        cases.push_back({"RenderLanternSquare/" + std::to_string(references), "lantern-square",
                         maximal, Settings(references)});
    }
    cases.push_back({"RenderCorvidHall/" + std::to_string(kReferenceCounts.back()), "corvid-hall",
                     maximal, Settings(kReferenceCounts.back())});
    for (const LargeRelease shape : kLargeReleases) {
        // The settings file has no references here, so what differs between these cases is the
        // release. The shape is captured by value, as the loop variable is gone when the path is
        // made.
        cases.push_back({"RenderLargeRelease/" + std::string(LargeReleaseName(shape)),
                         "corvid-hall",
                         [shape](const std::filesystem::path& inputs) {
                             return LargeReleaseFilePath(inputs, shape);
                         },
                         Settings(0)});
    }
    cases.push_back({"RenderLongKey", "lantern-square", maximal, LongKeySettingsFilePath});
    return cases;
}

// Initializing this constant is what registers the cases; the value itself only gives the lambda
// something to return.
const bool kRegistered = [] {
    for (RenderCase& render : RenderCases()) {
        // The case is captured by copy, since the list from RenderCases lasts only as long as this
        // loop.
        benchmark::RegisterBenchmark(render.name.c_str(), [render](benchmark::State& state) {
            const std::filesystem::path& inputs = BenchInputsFolder();
            const std::filesystem::path settings = render.settings(inputs);
            TimeProcess(state,
                        {SLEEVESCRIBE_BENCH_RENDER, "--site", render.site, "--settings",
                         settings.string(), render.release(inputs).string()},
                        settings.parent_path());
        })->Apply(WholeProcess);
    }
    return true;
}();

} // namespace
