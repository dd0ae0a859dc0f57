#include "post/TemplateSet.h"

#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>

TemplateSet ReadTemplateSet(CSettingsFile& settings, std::string_view section)
{
    settings.SetSection(std::string(section));
    std::array<std::string_view, kTemplateKeys.size()> names;
    std::transform(kTemplateKeys.begin(), kTemplateKeys.end(), names.begin(),
                   [](const TemplateKey& key) { return key.name; });
    // One read of the file for all twenty keys, so a large settings file costs one read a Save.
    const std::vector<std::string> values = settings.ReadKeys(names);
    TemplateSet templates;
    for (std::size_t i = 0; i < kTemplateKeys.size(); ++i) {
        templates.*kTemplateKeys[i].value = values[i];
    }
    if (templates.trackListWord.empty()) {
        templates.trackListWord = kDefaultTrackListWord;
    }
    if (templates.personnelWord.empty()) {
        templates.personnelWord = kDefaultPersonnelWord;
    }
    return templates;
}
