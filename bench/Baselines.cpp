// What the cases are measured against: the least work that their task cannot avoid.
#include "Baselines.h"

#include "BenchFiles.h"
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "ProcessRun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct KeyValue
{
    std::string key;
    std::string value;
};

// Splits the text into lines and each line holding '=' into its key and value, copied out as
// strings the way a list must hold them, without any of the rules of the settings file: the
// simplest honest parse.
std::vector<KeyValue> ParseKeyValues(std::string_view text)
{
    std::vector<KeyValue> pairs;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            pairs.push_back(
                {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
        }
    }
    return pairs;
}

// One read of the settings file with N references and one parse of it.
void ReadAndParse(benchmark::State& state)
{
    const auto path = SettingsFilePath(BenchInputsFolder(), static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes) {
            state.SkipWithError(("cannot read " + path.string()).c_str());
            break;
        }
        const std::vector<KeyValue> pairs = ParseKeyValues(*bytes);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(ReadAndParse)->Apply(EachReferenceCount)->Apply(InProcess);

// `cat` of the files the renderer reads, as a process: each settings file with the maximal
// release, each large release file alone, and the settings file with the long name.
const bool kCatsRegistered = [] {
    const auto registerCat = [](const std::string& name, auto files) {
        benchmark::RegisterBenchmark(name.c_str(), [files](benchmark::State& state) {
            std::vector<std::string> command{"cat"};
            for (const std::filesystem::path& file : files(BenchInputsFolder())) {
                command.push_back(file.string());
            }
            TimeProcess(state, command, BenchInputsFolder());
        })->Apply(WholeProcess);
    };
    using Paths = std::vector<std::filesystem::path>;
    for (const int references : kRenderReferenceCounts) {
        registerCat("CatRenderInputs/" + std::to_string(references),
                    [references](const std::filesystem::path& inputs) {
                        return Paths{ReleaseFilePath(inputs), SettingsFilePath(inputs, references)};
                    });
    }
    for (const LargeRelease shape : kLargeReleases) {
        registerCat("CatLargeRelease/" + std::string(LargeReleaseName(shape)),
                    [shape](const std::filesystem::path& inputs) {
                        return Paths{LargeReleaseFilePath(inputs, shape)};
                    });
    }
    registerCat("CatLongKeyInputs", [](const std::filesystem::path& inputs) {
        return Paths{ReleaseFilePath(inputs), LongKeySettingsFilePath(inputs)};
    });
    return true;
}();

} // namespace

void TimeWritingBytes(benchmark::State& state, std::size_t bytes)
{
    const std::string text(bytes, 'x');
    const std::filesystem::path path = BenchInputsFolder() / "written.txt";
    for ([[maybe_unused]] auto _ : state) {
        if (!WriteWholeFile(path, text)) {
            state.SkipWithError(("cannot write " + path.string()).c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
