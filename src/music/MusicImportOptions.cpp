// The import's options and the look-up of its result, apart from the reading of music files, so
// that the form has them without loading the music libraries.
#include "io/Windows1251.h"
#include "music/MusicImport.h"
#include "settings/SettingsFile.h"

#include <algorithm>

namespace {

constexpr std::string_view kImportSection = "Import";
constexpr std::string_view kTrackLineKey = "TrackLine";

} // namespace

const std::string* ImportedRelease::Field(std::string_view name) const
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [name](const ImportedField& f) { return f.name == name; });
    return found != fields.end() ? &found->text : nullptr;
}

ImportOptions ReadImportOptions(const std::filesystem::path& settingsFile)
{
    ImportOptions options;
    CSettingsFile settings;
    if (!settings.SetPath(settingsFile)) {
        return options;
    }
    settings.SetSection(std::string(kImportSection));
    const std::string trackLine = settings.ReadKey(kTrackLineKey);
    if (!trackLine.empty()) {
        options.trackLine = DecodeWindows1251(trackLine);
    }
    return options;
}
