/*
 * Runs a Save from the question for a path to the finished file, and can also compose the same
 * post without saving it. Both ComposePost overloads validate the release and then share
 * ComposeValidated, differing only in where the settings come from. Failures travel back as values
 * in ComposedPost, and SaveExport alone turns them into messages and focus changes. The whole post
 * is held in memory before the file is touched.
 */
#include "post/ExportCommand.h"

#include "io/FileCommit.h"
#include "io/Windows1251.h"
#include "io/WriteFailureMessage.h"
#include "post/TemplateSet.h"
#include "release/ReleaseValidation.h"
#include "settings/BiographyList.h"
#include "settings/SettingsFile.h"

#include <new>
#include <utility>

namespace {

constexpr std::string_view kOutOfMemoryMessage =
    "Not enough memory to make the post; nothing was written";

// Everything after the validation: the settings file's message, the templates, the options read
// after the file was found, and the site's writer.
ComposedPost ComposeValidated(Site site, const ReleaseRecord& record, const ReleaseLengths& lengths,
                              const SettingsSnapshot& settings, const CBiographyList& biographyList,
                              const std::function<ExportOptions()>& readOptions)
{
    // A settings failure concerns no control of the form, so it carries no focus.
    if (settings.failure) {
        return {{}, ExportFailure{*settings.failure, std::nullopt}, {}};
    }
    const SiteTraits& traits = TraitsOf(site);
    const TemplateSet templates = ReadTemplateSet(settings.Text(), traits.section);

    // The options come through a callback so that they are read this late: a failed validation or
    // settings file ends the work without asking for them.
    ExportOptions options = readOptions();
    // The cut text is made into a string of its own before it replaces the one it was cut from.
    options.linkText = std::string(SiteLinkText(site, options.linkText));

    WrittenPost written;
    traits.write({record, lengths, options, templates, biographyList}, written);
    return {std::move(written.bytes), std::nullopt, std::move(written.lineBreaks)};
}

} // namespace

ComposedPost ComposePost(Site site, const ReleaseRecord& record,
                         const std::filesystem::path& programDirectory,
                         const CBiographyList& biographyList,
                         const std::function<ExportOptions()>& readOptions)
{
    ReleaseLengths lengths;
    // Validation also fills in the lengths that the writer later uses to decide which lines and
    // slots appear, so it has to come first.
    if (const auto failure = ValidateRelease(record, lengths)) {
        return {{}, ExportFailure{std::string(failure->message), failure->control}, {}};
    }
    // The settings file is read only once the release has passed, so an incomplete release is
    // reported before any trouble with the settings.
    return ComposeValidated(site, record, lengths, ReadSettingsSnapshot(programDirectory),
                            biographyList, readOptions);
}

ComposedPost ComposePost(Site site, const ReleaseRecord& record, const SettingsSnapshot& settings,
                         const CBiographyList& biographyList,
                         const std::function<ExportOptions()>& readOptions)
{
    ReleaseLengths lengths;
    if (const auto failure = ValidateRelease(record, lengths)) {
        return {{}, ExportFailure{std::string(failure->message), failure->control}, {}};
    }
    return ComposeValidated(site, record, lengths, settings, biographyList, readOptions);
}

namespace {

// RunExport without its guard against running out of memory.
bool SaveExport(Site site, const ReleaseRecord& record,
                const std::filesystem::path& programDirectory, const CBiographyList& biographyList,
                ExportHost& host)
{
    // Cancelling the dialog ends the Save quietly: no message, and neither settings nor options
    // are read.
    const std::optional<std::filesystem::path> path = host.AskSavePath();
    if (!path) {
        return false;
    }
    const ComposedPost composed = ComposePost(site, record, programDirectory, biographyList,
                                              [&host] { return host.ReadExportOptions(); });
    if (composed.failure) {
        // The message comes before the focus change, as ExportHost::MoveFocus expects.
        host.ShowMessage(composed.failure->message);
        if (composed.failure->focus) {
            host.MoveFocus(*composed.failure->focus);
        }
        return false;
    }
    // CommitFile gives a reason only when it failed, so an empty result means success.
    if (const auto reason = CommitFile(*path, composed.bytes)) {
        host.ShowMessage(CantBeWrittenMessage(*path, *reason));
        return false;
    }
    return true;
}

} // namespace

bool RunExport(Site site, const ReleaseRecord& record,
               const std::filesystem::path& programDirectory, const CBiographyList& biographyList,
               ExportHost& host)
{
    // Only running out of memory is turned into a message here; other exceptions pass on to the
    // caller.
    try {
        return SaveExport(site, record, programDirectory, biographyList, host);
    } catch (const std::bad_alloc&) {
        host.ShowMessage(kOutOfMemoryMessage);
        return false;
    }
}
