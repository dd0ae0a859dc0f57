/*
 * Reads one site section into a TemplateSet, from the settings accessor or from text already read.
 * Both ways ask for the names in kTemplateKeys order and pass the answers to FromValues, which
 * pairs them with the members by index alone.
 */
#include "post/TemplateSet.h"

#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>

namespace {

std::array<std::string_view, kTemplateKeys.size()> TemplateKeyNames()
{
    std::array<std::string_view, kTemplateKeys.size()> names;
    std::transform(kTemplateKeys.begin(), kTemplateKeys.end(), names.begin(),
                   [](const TemplateKey& key) { return key.name; });
    return names;
}

TemplateSet FromValues(const std::vector<std::string>& values)
{
    TemplateSet templates;
    for (std::size_t i = 0; i < kTemplateKeys.size(); ++i) {
        templates.*kTemplateKeys[i].value = values[i];
    }
    // A missing key reads as empty too, so it also gets the default heading.
    if (templates.trackListWord.empty()) {
        templates.trackListWord = kDefaultTrackListWord;
    }
    if (templates.personnelWord.empty()) {
        templates.personnelWord = kDefaultPersonnelWord;
    }
    return templates;
}

} // namespace

TemplateSet ReadTemplateSet(CSettingsFile& settings, std::string_view section)
{
    // ReadKeys takes no section, so this has to come first.
    settings.SetSection(std::string(section));
    // One read of the file for all twenty keys, so a large settings file costs one read a Save.
    return FromValues(settings.ReadKeys(TemplateKeyNames()));
}

TemplateSet ReadTemplateSet(std::string_view ini, std::string_view section)
{
    return FromValues(ReadKeysFrom(ini, section, TemplateKeyNames()));
}
