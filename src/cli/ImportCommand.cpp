/*
 * Runs the import from its arguments to the printed release file. ParseImportCommandLine fills a
 * request whose help and error ImportMain tests before it uses the paths. ImportMusic then reads
 * the music with the options of the chosen settings file, and DocumentOf places the fields it
 * found by name in a ReleaseDocument. Nothing but the help text or a release with at least one
 * track is written to the output stream.
 */
#include "cli/ImportCommand.h"

#include "cli/CommandLine.h"
#include "cli/OptionValue.h"
#include "cli/RenderCommand.h"
#include "format/ReleaseDocument.h"
#include "io/Windows1251.h"
#include "music/MusicImport.h"
#include "release/ReleaseFields.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgramName = "sleevescribe-import";

constexpr std::string_view kUsage =
    "Usage: sleevescribe-import [--settings FILE] PATH...\n"
    "\n"
    "Reads the tags and stream information of the music files in PATH (folders, audio\n"
    "files or a .cue sheet with its image) and prints a release file with the Play List\n"
    "and the release details they give, for sleevescribe-render.\n"
    "\n"
    "  --settings FILE   the settings file whose section [Import] lays out the Play\n"
    "                    List lines (key TrackLine); by default Sleevescribe.ini in\n"
    "                    the current directory, when there is one\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 when at least one track was read, 1 when none was, 2 for a usage\n"
    "error.\n";

// `paths` may be empty when `help` or `error` is set, so those two are tested first.
struct ImportRequest
{
    std::optional<fs::path> settingsFile;
    std::vector<fs::path> paths;
    bool help = false;
    std::string error;
};

// Gathers any number of paths, in the order given. A lone "-" counts as a path, and so does
// everything after "--".
ImportRequest ParseImportCommandLine(std::span<const std::string_view> arguments)
{
    ImportRequest request;
    std::optional<std::string_view> settings;
    bool optionsEnded = false;
    // The body and TakeOptionValue move `next`, so a separate value is not read again as a path.
    for (std::size_t next = 0; next < arguments.size() && request.error.empty();) {
        const std::string_view argument = arguments[next++];
        if (optionsEnded || !argument.starts_with("-") || argument == "-") {
            request.paths.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            request.help = true;
            // Leaves before the check for paths, so --help alone is no error.
            return request;
        } else if (TakeOptionValue(argument, "--settings", arguments, next, settings,
                                   request.error)) {
            continue;
        } else {
            request.error = "unknown option '" + std::string(argument) + "'";
        }
    }
    if (settings) {
        request.settingsFile = fs::path(*settings);
    }
    // An earlier error is kept, as it tells more than the missing path.
    if (request.error.empty() && request.paths.empty()) {
        request.error = "no folder or file given";
    }
    return request;
}

void Report(std::ostream& err, std::string_view utf8)
{
    err << kProgramName << ": " << utf8 << '\n';
}

// Text as the release holds it: what Windows-1251 lacks is '?' (the import's warnings name it).
std::string AsStored(std::string_view utf8)
{
    return DecodeWindows1251(EncodeWindows1251(utf8).bytes);
}

// A name that is not in the table gives Size, one past the last index, so the caller must check
// the bounds; DocumentOf does it with at().
template <typename Field, std::size_t Size>
std::size_t IndexOf(const std::array<Field, Size>& table, std::string_view name)
{
    return static_cast<std::size_t>(
        std::find_if(table.begin(), table.end(),
                     [name](const Field& f) { return f.name == name; }) -
        table.begin());
}

ReleaseDocument DocumentOf(const ImportedRelease& release)
{
    ReleaseDocument document;
    for (const ImportedField& field : release.fields) {
        // Of two fields with the same name, the later one's text stays.
        document.fields.at(IndexOf(kSingleLineFields, field.name)) = AsStored(field.text);
    }
    std::vector<std::string> lines;
    for (const std::string& line : release.trackList) {
        lines.push_back(AsStored(line));
    }
    document.boxes[FieldIndex(kMultiLineFields, "trackList")] = std::move(lines);
    return document;
}

} // namespace

int ImportMain(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err)
{
    const ImportRequest request = ParseImportCommandLine(arguments);
    if (request.help) {
        out << kUsage;
        // The stream turns false once a write to it has failed.
        return out ? kExitSuccess : kExitFailure;
    }
    if (!request.error.empty()) {
        Report(err, request.error);
        err << "Try 'sleevescribe-import --help'.\n";
        return kExitUsage;
    }
    // The default path is passed on without a check; only a file named with --settings has to
    // exist.
    fs::path settingsFile = GetProgramDirectory() / kSettingsFileName;
    if (request.settingsFile) {
        // With an error code the test does not throw: a path that can't be examined is refused
        // like one that is no regular file.
        std::error_code error;
        if (!fs::is_regular_file(*request.settingsFile, error)) {
            Report(err, "can't read the settings file " + request.settingsFile->string());
            return kExitUsage;
        }
        settingsFile = *request.settingsFile;
    }
    const std::optional<ImportedRelease> release =
        ImportMusic(request.paths, ReadImportOptions(settingsFile));
    // Printed before the track count is tested, so a run that read no track still shows its
    // warnings.
    for (const std::string& warning : release->warnings) {
        Report(err, "warning: " + warning);
    }
    if (release->trackCount == 0) {
        return kExitFailure;
    }
    out << WriteReleaseDocument(DocumentOf(*release));
    // A buffered write may fail only when it is flushed, as on a full disk, so the state is tested
    // after this.
    out.flush();
    if (!out) {
        Report(err, "can't write the release to standard output");
        return kExitFailure;
    }
    return kExitSuccess;
}
