// The biography list: its two loaders and artist linking, at each count of references.
#include "BenchInputs.h"
#include "BenchSetup.h"
#include "LoadedInputs.h"
#include "post/BraceEmphasis.h"
#include "settings/ArtistLinker.h"
#include "settings/ArtistLinks.h"
#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "settings/SettingsFile.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

int References(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void SkipUnlessAllLoaded(benchmark::State& state, std::size_t loaded)
{
    if (loaded != static_cast<std::size_t>(References(state))) {
        state.SkipWithError((std::to_string(loaded) + " references loaded").c_str());
    }
}

// As the Add Biography Reference dialog loads its own list when it opens.
void TimeLoadBiographyRefs(benchmark::State& state)
{
    CSettingsFile settings;
    settings.SetPath(SettingsFilePath(BenchInputsFolder(), References(state)));
    std::size_t loaded = 0;
    for ([[maybe_unused]] auto _ : state) {
        CBiographyList list;
        if (!LoadBiographyRefs(settings, list)) {
            state.SkipWithError(("no file " + settings.path.string()).c_str());
            return;
        }
        loaded = list.count();
    }
    SkipUnlessAllLoaded(state, loaded);
}

// As the form fills its list when it starts.
void TimeReloadBiographyList(benchmark::State& state)
{
    const std::filesystem::path folder = SettingsFolder(BenchInputsFolder(), References(state));
    std::size_t loaded = 0;
    for ([[maybe_unused]] auto _ : state) {
        CBiographyList list;
        QuietForm form;
        if (!ReloadBiographyList(list, folder, form, form)) {
            state.SkipWithError((folder.string() + ": " + form.message).c_str());
            return;
        }
        loaded = form.names;
    }
    SkipUnlessAllLoaded(state, loaded);
}

// The texts the Lantern Square post links: the artist line and every personnel line, the
// latter brace-emphasized as the writer hands them on.
std::optional<std::vector<std::string>> LinkedTexts(std::string& error)
{
    const std::optional<ReleaseFile> release = LoadBenchRelease(error);
    if (!release) {
        return std::nullopt;
    }
    std::vector<std::string> texts{std::string(release->record.artist.Text())};
    for (const LineSlot& slot : release->record.personnel) {
        std::string line(slot.Text());
        EmphasizeBraces(line);
        texts.push_back(std::move(line));
    }
    return texts;
}

// As every Save links: one index of the names that can occur in the texts, then each text.
std::size_t LinkAll(const CBiographyList& list, const std::vector<std::string>& texts)
{
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const ArtistLinker linker(list, views);
    std::size_t linked = 0;
    for (const std::string_view text : views) {
        linked += linker.Link(text).size();
    }
    return linked;
}

void TimeLinkArtistNames(benchmark::State& state)
{
    std::string error;
    const std::optional<std::vector<std::string>> texts = LinkedTexts(error);
    const std::optional<CBiographyList> list =
        texts ? LoadDisplayList(References(state), error) : std::nullopt;
    if (!list) {
        state.SkipWithError(error.c_str());
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(LinkAll(*list, *texts));
    }
}

const auto* const kLoadBiographyRefs =
    benchmark::RegisterBenchmark("LoadBiographyRefs", TimeLoadBiographyRefs)
        -> Apply(EachReferenceCount) -> Apply(InProcess);
const auto* const kReloadBiographyList =
    benchmark::RegisterBenchmark("ReloadBiographyList", TimeReloadBiographyList)
        -> Apply(EachReferenceCount) -> Apply(InProcess);
const auto* const kLinkArtistNames =
    benchmark::RegisterBenchmark("LinkArtistNames", TimeLinkArtistNames)
        -> Apply(EachReferenceCount) -> Apply(InProcess);

} // namespace
