#include "post/TemplateSet.h"

#include "settings/SettingsFile.h"

#include <algorithm>

TemplateSet ReadTemplateSet(CSettingsFile& settings, std::string_view section)
{
    settings.SetSection(std::string(section));
    std::array<std::string_view, kTemplateKeys.size()> names;
    std::transform(kTemplateKeys.begin(), kTemplateKeys.end(), names.begin(),
                   [](const TemplateKey& key) { return key.name; });
    // One read for all twenty: a settings file with many references is large.
    std::vector<std::string> values = settings.ReadKeys(names);
    TemplateSet templates;
    for (std::size_t k = 0; k < kTemplateKeys.size(); ++k) {
        templates.*kTemplateKeys[k].value = std::move(values[k]);
    }
    if (templates.trackListWord.empty()) {
        templates.trackListWord = kDefaultTrackListWord;
    }
    if (templates.personnelWord.empty()) {
        templates.personnelWord = kDefaultPersonnelWord;
    }
    return templates;
}
