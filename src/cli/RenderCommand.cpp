/*
 * Makes one post from a release file and the settings, and writes it out. RenderMain settles the
 * command line and hands a request to RunRender, which parses the release, takes a snapshot of the
 * settings, loads the references to link and composes the post before WritePost touches the
 * output. A release that can't be read or parsed ends the run with the usage status, a failure to
 * compose or write with the failure status.
 */
#include "cli/RenderCommand.h"

#include "format/PrintableText.h"
#include "format/ReleaseFile.h"
#include "format/ReleaseFileInput.h"
#include "io/FileCommit.h"
#include "io/Windows1251.h"
#include "post/ExportCommand.h"
#include "post/LanternSquarePost.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "settings/SettingsFile.h"

#include <istream>
#include <ostream>

namespace {

constexpr std::string_view kProgramName = "sleevescribe-render";

void Report(std::ostream& err, std::string_view utf8)
{
    err << kProgramName << ": " << utf8 << '\n';
}

// Only the bare - means `in`; a file of that name can be reached as ./-.
ReleaseFileBytes ReadReleaseFile(const std::filesystem::path& path, std::istream& in)
{
    return path == "-" ? ReadReleaseFileBytes(in, "standard input") : ReadReleaseFileBytes(path);
}

// The references that linking the release's names can need, from the settings file read once:
// the post is what it would be with the form's whole list.
void LoadReferencesToLink(CBiographyList& list, const ReleaseFile& release,
                          const SettingsSnapshot& settings)
{
    if (settings.failure || !release.options.autolinkArtists) {
        return;
    }
    const std::vector<std::string> texts = ArtistLinkTexts(release.record);
    // The views point into `texts`, which must stay alive and unchanged until the load is done.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    LoadLinkableReferences(list, settings.Text(), views);
}

// The path is made absolute first because a bare file name has no parent: run in /data,
// Sleevescribe.ini gives /data, not an empty path. The error_code overload reports a failure
// without throwing, and the path is then used as given.
std::filesystem::path ProgramDirectory(const RenderRequest& request)
{
    if (!request.settingsFile) {
        return GetProgramDirectory();
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(*request.settingsFile, error);
    return (error ? *request.settingsFile : absolute).parent_path();
}

// One line for each field with replaced characters; the warnings leave the exit status alone.
void WarnAboutReplacedCharacters(const ReleaseFile& release, std::ostream& err)
{
    for (const ReplacedCharacters& replaced : release.replaced) {
        const bool one = replaced.count == 1;
        Report(err, "warning: field '" + replaced.field + "': " + std::to_string(replaced.count) +
                        (one ? " character has" : " characters have") +
                        " no Windows-1251 form and " + (one ? "was" : "were") + " written as '?'");
    }
}

int WritePost(const RenderRequest& request, std::string_view post, std::ostream& out,
              std::ostream& err)
{
    if (request.outputFile) {
        // CommitFile gives a reason only on failure, so a result without a value means the file is
        // written.
        if (const auto reason = CommitFile(*request.outputFile, post)) {
            Report(err, "The File " + PrintableText(request.outputFile->string()) +
                            " can't be written: " + *reason);
            return kExitFailure;
        }
        return kExitSuccess;
    }
    out.write(post.data(), static_cast<std::streamsize>(post.size()));
    // Flushed before the test, or a failure to write what is still buffered would go unseen here.
    out.flush();
    if (!out) {
        Report(err, "can't write the post to standard output");
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace

int RunRender(const RenderRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    const ReleaseFileBytes file = ReadReleaseFile(request.releaseFile, in);
    if (!file.error.empty()) {
        Report(err, file.error);
        return kExitUsage;
    }
    const ReleaseFileResult parsed = ParseReleaseFile(file.bytes);
    if (!parsed.release) {
        Report(err, PrintableText(request.releaseFile.string()) + ": " + parsed.error);
        return kExitUsage;
    }
    const ReleaseFile& release = *parsed.release;
    WarnAboutReplacedCharacters(release, err);

    const std::filesystem::path programDirectory = ProgramDirectory(request);
    // Read once and handed to both the loading and the composing, so both work from the same text.
    const SettingsSnapshot settings = ReadSettingsSnapshot(programDirectory);
    CBiographyList biographyList;
    if (TraitsOf(request.site).linksArtists) {
        LoadReferencesToLink(biographyList, release, settings);
    }
    const ComposedPost composed = ComposePost(request.site, release.record, settings, biographyList,
                                              [&release] { return release.options; });
    if (composed.failure) {
        // The failure's message is in Windows-1251, while Report takes UTF-8.
        Report(err, DecodeWindows1251(composed.failure->message));
        return kExitFailure;
    }
    return WritePost(request, composed.bytes, out, err);
}

int RenderMain(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
               std::ostream& err)
{
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (parsed.help) {
        out << UsageText();
        return out ? kExitSuccess : kExitFailure;
    }
    if (!parsed.request) {
        Report(err, parsed.error);
        err << "Run '" << kProgramName << " --help' for the options.\n";
        return kExitUsage;
    }
    return RunRender(*parsed.request, in, out, err);
}
