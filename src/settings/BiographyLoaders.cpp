#include "settings/BiographyLoaders.h"

#include "settings/IniStore.h"
#include "settings/NameFilter.h"
#include "settings/ReferenceRules.h"

#include <algorithm>
#include <optional>

void BiographyListView::AddItems(const CBiographyList& list)
{
    for (std::size_t i = 0; i < list.count(); ++i) {
        AddItem(list[i].name);
    }
}

void UnderscoresToSpaces(std::string& text)
{
    std::replace(text.begin(), text.end(), '_', ' ');
}

namespace {

enum class Names
{
    AsStored,
    Displayed // underscores shown as blanks
};

// Refills `list` with every reference of "Personnel", each URL whole, sized once for them all.
void FillFromPersonnel(CBiographyList& list, CSettingsFile& settings, Names names)
{
    list.Reset();
    std::vector<IniEntry> entries = settings.ReadSection(kPersonnelSection, BiographyRef::kMaxUrl);
    list.Reserve(entries.size());
    for (IniEntry& entry : entries) {
        if (names == Names::Displayed) {
            UnderscoresToSpaces(entry.key);
        }
        list.Append(BiographyRef{std::move(entry.key), std::move(entry.value)});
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

bool ReloadBiographyList(CBiographyList& list, const std::filesystem::path& programDirectory,
                         BiographyListView& view, UserMessages& messages)
{
    CSettingsFile settings;
    view.Clear();
    if (!LocateSettingsFile(settings, programDirectory, messages)) {
        return false;
    }
    FillFromPersonnel(list, settings, Names::Displayed);
    view.AddItems(list);
    return true;
}

void LoadLinkableReferences(CBiographyList& list, std::string_view ini,
                            std::span<const std::string_view> texts)
{
    // Made at the first name, so that a section without any costs no look at the texts.
    std::optional<NameFilter> filter;
    const auto mayOccur = [&](std::string_view key) {
        if (!filter) {
            filter.emplace(texts, NameFilter::Bytes::AnySpelling);
        }
        return filter->MayOccur(key);
    };
    list.Reset();
    for (const IniKeyValue& entry : IniReadSection(ini, kPersonnelSection, mayOccur)) {
        std::string name(entry.key);
        UnderscoresToSpaces(name);
        const std::string_view url = entry.value.substr(0, BiographyRef::kMaxUrl);
        list.Append(BiographyRef{std::move(name), std::string(url)});
    }
}
