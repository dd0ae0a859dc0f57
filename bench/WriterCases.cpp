// The two post writers on the maximal release, each writing its post to a file, beside writing
// the same number of bytes.
#include "Baselines.h"
#include "BenchFiles.h"
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "LoadedInputs.h"
#include "post/CorvidHallPost.h"
#include "post/ExportCommand.h"
#include "post/LanternSquarePost.h"
#include "post/TemplateSet.h"
#include "release/ReleaseValidation.h"
#include "settings/SettingsFile.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

// What a Save hands the site's writer, read beforehand: the writers themselves read no file.
struct WriterInputs
{
    // Picks the writer in WritePost and the settings section that the templates come from.
    Site site;
    ReleaseFile release;
    // Empty until ValidateRelease has gone over the record; both writers take it.
    ReleaseLengths lengths;
    // The release's own options, with the link text replaced by the one for the site.
    ExportOptions options;
    TemplateSet templates;
    CBiographyList biographyList; // display names of the file with the most references
};

std::optional<WriterInputs> LoadWriterInputs(Site site, std::string& error)
{
    std::optional<ReleaseFile> release = LoadBenchRelease(error);
    // Without a release the list is not tried, so the one test below covers both failures, and
    // past it the release is known to be there too.
    std::optional<CBiographyList> list =
        release ? LoadDisplayList(kReferenceCounts.back(), error) : std::nullopt;
    if (!list) {
        return std::nullopt;
    }
    // The values follow the order of the fields in WriterInputs; a field added in the middle has
    // to be added here as well.
    WriterInputs inputs{site, std::move(*release), {}, {}, {}, std::move(*list)};
    // A result here means failure. This has to run before the inputs are handed out, because it
    // also gets the lengths that the writers use.
    if (const auto failure = ValidateRelease(inputs.release.record, inputs.lengths)) {
        error = "the release is incomplete: " + std::string(failure->message);
        return std::nullopt;
    }
    inputs.options = inputs.release.options;
    // The new string is complete before the old link text is overwritten, so SiteLinkText may
    // return a view into that old text.
    inputs.options.linkText = std::string(SiteLinkText(site, inputs.options.linkText));
    CSettingsFile settings;
    settings.SetPath(SettingsFilePath(BenchInputsFolder(), kReferenceCounts.back()));
    inputs.templates = ReadTemplateSet(settings, SiteSection(site));
    return inputs;
}

std::string WritePost(const WriterInputs& inputs)
{
    std::string post;
    // Any site but Corvid Hall falls to the other writer, so a further site would need a branch of
    // its own. Only the Lantern Square writer takes the biography list.
    if (inputs.site == Site::CorvidHall) {
        WriteCorvidHallPost(post, inputs.release.record, inputs.lengths, inputs.options,
                            inputs.templates);
    } else {
        WriteLanternSquarePost(post, inputs.release.record, inputs.lengths, inputs.options,
                               inputs.templates, inputs.biographyList);
    }
    return post;
}

// The site's writer making the post and the post written to a file.
void TimeWriter(benchmark::State& state, Site site)
{
    std::string error;
    // Loading is done before the loop and stays out of the measured time.
    const std::optional<WriterInputs> inputs = LoadWriterInputs(site, error);
    if (!inputs) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::filesystem::path path = BenchInputsFolder() / "post.txt";
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::string post = WritePost(*inputs);
        if (!WriteWholeFile(path, post)) {
            state.SkipWithError(("cannot write " + path.string()).c_str());
            return;
        }
        bytes = post.size();
    }
    // The inputs do not change between iterations, so the size of the last post times the
    // iterations gives the total written.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// Writing as many bytes as the site's post has.
void TimeWritingPostBytes(benchmark::State& state, Site site)
{
    std::string error;
    const std::optional<WriterInputs> inputs = LoadWriterInputs(site, error);
    if (!inputs) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The post is made once, for its length alone, before TimeWritingBytes is called.
    TimeWritingBytes(state, WritePost(*inputs).size());
}

// The site is passed on to TimeWriter after the state, which lets one function serve both sites.
const auto* const kWriteCorvidHallPost =
    benchmark::RegisterBenchmark("WriteCorvidHallPost", TimeWriter, Site::CorvidHall)
        -> Apply(InProcess);
const auto* const kWriteLanternSquarePost =
    benchmark::RegisterBenchmark("WriteLanternSquarePost", TimeWriter, Site::LanternSquare)
        -> Apply(InProcess);
// The counterpart of WriteCorvidHallPost: the same number of bytes, without making a post in each
// iteration.
const auto* const kWriteCorvidHallBytes =
    benchmark::RegisterBenchmark("WriteCorvidHallBytes", TimeWritingPostBytes, Site::CorvidHall)
        -> Apply(InProcess);
const auto* const kWriteLanternSquareBytes =
    benchmark::RegisterBenchmark("WriteLanternSquareBytes", TimeWritingPostBytes,
                                 Site::LanternSquare) -> Apply(InProcess);

} // namespace
