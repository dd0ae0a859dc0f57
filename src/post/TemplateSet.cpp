#include "post/TemplateSet.h"

#include "settings/SettingsFile.h"

TemplateSet ReadTemplateSet(CSettingsFile& settings, std::string_view section)
{
    settings.SetSection(std::string(section));
    TemplateSet templates;
    for (const TemplateKey& key : kTemplateKeys) {
        templates.*key.value = settings.ReadKey(key.name);
    }
    if (templates.trackListWord.empty()) {
        templates.trackListWord = kDefaultTrackListWord;
    }
    if (templates.personnelWord.empty()) {
        templates.personnelWord = kDefaultPersonnelWord;
    }
    return templates;
}
