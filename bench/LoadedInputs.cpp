/*
 * Loads the prepared bench inputs into memory for cases that run in-process. Both loaders report
 * failure through an empty optional and a text naming the path.
 */
#include "LoadedInputs.h"

#include "BenchFiles.h"
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "settings/BiographyLoaders.h"

std::optional<ReleaseFile> LoadBenchRelease(std::string& error)
{
    const std::filesystem::path path = ReleaseFilePath(BenchInputsFolder());
    const std::optional<std::string> json = ReadWholeFile(path);
    if (!json) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    ReleaseFileResult parsed = ParseReleaseFile(*json);
    // A failed parse only fills in the error here; the return below then hands back the empty
    // optional.
    if (!parsed.release) {
        error = path.string() + ": " + parsed.error;
    }
    return std::move(parsed.release);
}

std::optional<CBiographyList> LoadDisplayList(int references, std::string& error)
{
    CBiographyList list;
    QuietForm form;
    const std::filesystem::path folder = SettingsFolder(BenchInputsFolder(), references);
    // One form serves as list view and message box, so its last message explains a failed reload.
    if (!ReloadBiographyList(list, folder, form, form)) {
        error = folder.string() + ": " + form.message;
        return std::nullopt;
    }
    if (list.count() != static_cast<std::size_t>(references)) {
        error = folder.string() + ": " + std::to_string(list.count()) + " references loaded";
        return std::nullopt;
    }
    return list;
}
