// An import of 100,000 references, as sleevescribe-refs runs it: the CSV read and tested, one
// batch, one commit of the settings file.
#include "RefsImportCase.h"

#include "BenchFiles.h"
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "cli/RefsCommand.h"
#include "format/DelimitedText.h"
#include "io/Windows1251.h"
#include "settings/IniStore.h"
#include "settings/ReferenceRules.h"

#include <array>
#include <benchmark/benchmark.h>
#include <sstream>

namespace {

// The CSV's rows, the comparison's label and its baseline's run key all come from this count,
// which keeps both sides of the ratio the same size.
constexpr int kRows = kReferenceCounts.back();

std::filesystem::path ImportFolder()
{
    return BenchInputsFolder() / "import";
}

// The references of the largest settings file as a CSV file, and a settings file with the same
// templates and no references; made once per run.
bool MakeImportInputs()
{
    const std::filesystem::path folder = ImportFolder();
    std::error_code error;
    // The error code is not looked at; the result rests on the two writes below.
    std::filesystem::create_directories(folder, error);
    const std::string settings = SettingsFileBytes(kRows);
    std::string csv;
    for (const IniKeyValue& entry : IniReadSection(settings, kPersonnelSection)) {
        // The settings text is Windows-1251, so the name and the address are decoded before they
        // become CSV fields.
        const std::string name = DecodeWindows1251(DisplayName(entry.key));
        const std::string url = DecodeWindows1251(entry.value);
        const std::array<std::string_view, 2> fields{name, url};
        AppendDelimitedRecord(csv, fields, ',');
    }
    return WriteWholeFile(folder / "references.csv", csv) &&
           WriteWholeFile(folder / "empty.ini", SettingsFileBytes(0));
}

void ImportReferences(benchmark::State& state)
{
    // Made on the first call only, although the library may call this function several times. A
    // failure is remembered too, and later calls skip as well.
    static const bool made = MakeImportInputs();
    const std::optional<std::string> empty = ReadWholeFile(ImportFolder() / "empty.ini");
    if (!made || !empty) {
        state.SkipWithError("the import's inputs could not be made");
        return;
    }
    const std::filesystem::path settings = ImportFolder() / "Sleevescribe.ini";
    const std::string csv = (ImportFolder() / "references.csv").string();
    const std::string settingsArgument = settings.string();
    // These views point into settingsArgument and csv, which therefore have to outlive the loop.
    const std::array<std::string_view, 4> arguments{"--settings", settingsArgument, "import", csv};
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Puts the empty section back before each import; otherwise the second iteration would
        // meet the rows of the first. The timer is paused, so this is not measured.
        WriteWholeFile(settings, *empty);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();
        if (RefsMain(arguments, in, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
}

// The case is registered while this constant is initialized. Its name must stay the one that
// ReferenceImportComparison looks up.
const auto* const kImportReferences =
    benchmark::RegisterBenchmark("ImportReferences", ImportReferences) -> Apply(InProcess);

} // namespace

Comparison ReferenceImportComparison()
{
    // Right for whole thousands only: 100000 / 1000 gives "100" and then ",000", but 2500 would
    // read "2,000".
    const std::string count = std::to_string(kRows / 1000) + ",000";
    // The limit is not strict: an import that takes exactly 3 times as long as the load still
    // holds.
    return {"sleevescribe-refs import, " + count + " rows into an empty section, one commit",
            "ImportReferences",
            "LoadBiographyRefs of as many references",
            "LoadBiographyRefs/" + std::to_string(kRows),
            Comparison::Quantity::Time,
            Comparison::Limit{3.0, false}};
}
