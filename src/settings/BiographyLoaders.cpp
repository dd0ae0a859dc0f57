#include "settings/BiographyLoaders.h"

#include "io/UserMessages.h"
#include "settings/IniLines.h"
#include "settings/IniStore.h"
#include "settings/NameFilter.h"
#include "settings/ReferenceRules.h"
#include "settings/SettingsFileBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

void BiographyListView::AddItems(const CBiographyList& list)
{
    for (std::size_t i = 0; i < list.count(); ++i) {
        AddItem(list[i].name);
    }
}

void UnderscoresToSpaces(std::span<char> text)
{
    // Eight bytes a step, as the display loader turns every name of a large section: a byte of
    // the word xor '_' is zero exactly where the word holds '_', and there the word gains
    // '_' ^ ' '. Turning a byte twice changes nothing, so the last word may overlap the one
    // before it.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const auto turnWord = [&text](std::size_t at) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FULL;
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, kWord);
        const std::uint64_t diff = word ^ ('_' * kOnes);
        const std::uint64_t underscores = ~(((diff & kLow) + kLow) | diff) & ~kLow;
        word ^= (underscores >> 7) * ('_' ^ ' ');
        std::memcpy(text.data() + at, &word, kWord);
    };
    if (text.size() < kWord) {
        std::replace(text.begin(), text.end(), '_', ' ');
        return;
    }
    for (std::size_t at = 0; at + kWord < text.size(); at += kWord) {
        turnWord(at);
    }
    turnWord(text.size() - kWord);
}

void UnderscoresToSpaces(std::string& text)
{
    UnderscoresToSpaces(std::span<char>(text));
}

namespace {

enum class Names
{
    AsStored,
    Displayed // underscores shown as blanks
};

// Refills `list` with the entries of a section read, with display names and each URL cut as the
// list keeps it, sized once for them all.
void FillDisplayed(CBiographyList& list, const std::vector<IniKeyValue>& entries)
{
    const auto url = [](const IniKeyValue& entry) {
        return entry.value.substr(0, BiographyRef::kMaxUrl);
    };
    std::size_t bytes = 0;
    for (const IniKeyValue& entry : entries) {
        bytes += entry.key.size() + url(entry).size();
    }
    list.Reset();
    list.Reserve(entries.size(), bytes);
    for (const IniKeyValue& entry : entries) {
        list.Append({entry.key, url(entry)},
                    [](std::span<char> name) { UnderscoresToSpaces(name); });
    }
}

// Gives each record the URL of the first record whose name matches its own, as the store reads
// a repeated key; the names must be as stored.
void ShareFirstUrls(CBiographyList& list)
{
    IniNameTable table(list.count());
    const auto nameOf = [&list](std::size_t index) { return list[index].name; };
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::size_t first = table.Insert(list[i].name, i, nameOf);
        if (first != i) {
            list.UseUrlOf(i, first);
        }
    }
}

// Refills `list` from "Personnel" of the accessor's file, read once and kept by the list for the
// URLs; a file that cannot be read has no references, as each of its keys reads empty. Each key
// line goes into the list as it is read, with no list of the section's entries between: the
// first URL of a repeated name and the display form follow over the list itself.
void FillFromPersonnel(CBiographyList& list, const CSettingsFile& settings, Names names)
{
    list.Reset();
    std::optional<SettingsBytes> bytes = ReadSettingsFile(settings.path);
    if (!bytes) {
        return;
    }
    const std::string_view ini = SettingsText(*bytes);
    list.Keep(std::move(*bytes));
    ini_lines::VisitSection(
        ini, kPersonnelSection, [&](const ini_lines::Line&, const ini_lines::KeyLine& line) {
            list.Append({line.name, line.Value(ini).substr(0, BiographyRef::kMaxUrl)});
            return true;
        });
    ShareFirstUrls(list);
    if (names == Names::Displayed) {
        list.EditNames([](std::span<char> name) { UnderscoresToSpaces(name); });
    }
}

} // namespace

bool LoadBiographyRefs(CSettingsFile& settings, CBiographyList& list)
{
    if (!settings.exists) {
        return false;
    }
    FillFromPersonnel(list, settings, Names::AsStored);
    settings.SetSection(std::string(kPersonnelSection));
    return true;
}

std::optional<PreloadedReferences>
PreloadBiographyList(const std::filesystem::path& programDirectory)
{
    // The load that takes the list shows what stops it.
    CSettingsFile settings;
    NoMessages later;
    if (!LocateSettingsFile(settings, programDirectory, later)) {
        return std::nullopt;
    }
    PreloadedReferences preloaded{settings.path, {}};
    FillFromPersonnel(preloaded.list, settings, Names::Displayed);
    return preloaded;
}

bool ReloadBiographyList(CBiographyList& list, const std::filesystem::path& programDirectory,
                         BiographyListView& view, UserMessages& messages,
                         std::optional<PreloadedReferences> preloaded)
{
    CSettingsFile settings;
    view.Clear();
    if (!LocateSettingsFile(settings, programDirectory, messages)) {
        return false;
    }
    if (preloaded && preloaded->settingsFile == settings.path) {
        list = std::move(preloaded->list);
    } else {
        FillFromPersonnel(list, settings, Names::Displayed);
    }
    view.AddItems(list);
    return true;
}

void LoadLinkableReferences(CBiographyList& list, std::string_view ini,
                            std::span<const std::string_view> texts)
{
    // Made at the first name, so that a section without any costs no look at the texts; once,
    // as the parts of a large section test their names at once.
    std::once_flag made;
    std::optional<NameFilter> filter;
    const auto mayOccur = [&](std::string_view key) {
        std::call_once(made, [&] { filter.emplace(texts, NameFilter::Bytes::AnySpelling); });
        return filter->MayOccur(key);
    };
    FillDisplayed(list, IniReadSection(ini, kPersonnelSection, mayOccur));
}
