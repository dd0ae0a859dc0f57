#pragma once

#include <array>
#include <string>
#include <string_view>

class CSettingsFile;

// The twenty values of one site section that open and close the blocks of a post. Each is at
// most 99 characters of Windows-1251 text and is written as it stands, never as a format.
struct TemplateSet
{
    std::string titleBeg;
    std::string titleEnd;
    std::string coverBeg;
    std::string coverEnd;
    std::string infoBeg;
    std::string infoEnd;
    std::string reviewBeg;
    std::string reviewEnd;
    std::string trackListWordBeg;
    std::string trackListWordEnd;
    std::string trackListBeg;
    std::string trackListEnd;
    std::string personnelWordBeg;
    std::string personnelWordEnd;
    std::string personnelBeg;
    std::string personnelEnd;
    std::string fileRefBeg;
    std::string fileRefEnd;
    std::string trackListWord;
    std::string personnelWord;

    friend bool operator==(const TemplateSet&, const TemplateSet&) = default;
};

struct TemplateKey
{
    std::string_view name; // as the key stands in the settings file
    std::string TemplateSet::*value;
};

// In the order in which they are read.
inline constexpr std::array<TemplateKey, 20> kTemplateKeys = {{
    {"TitleBeg", &TemplateSet::titleBeg},
    {"TitleEnd", &TemplateSet::titleEnd},
    {"CoverBeg", &TemplateSet::coverBeg},
    {"CoverEnd", &TemplateSet::coverEnd},
    {"InfoBeg", &TemplateSet::infoBeg},
    {"InfoEnd", &TemplateSet::infoEnd},
    {"ReviewBeg", &TemplateSet::reviewBeg},
    {"ReviewEnd", &TemplateSet::reviewEnd},
    {"TrackListWordBeg", &TemplateSet::trackListWordBeg},
    {"TrackListWordEnd", &TemplateSet::trackListWordEnd},
    {"TrackListBeg", &TemplateSet::trackListBeg},
    {"TrackListEnd", &TemplateSet::trackListEnd},
    {"PersonnelWordBeg", &TemplateSet::personnelWordBeg},
    {"PersonnelWordEnd", &TemplateSet::personnelWordEnd},
    {"PersonnelBeg", &TemplateSet::personnelBeg},
    {"PersonnelEnd", &TemplateSet::personnelEnd},
    {"FileRefBeg", &TemplateSet::fileRefBeg},
    {"FileRefEnd", &TemplateSet::fileRefEnd},
    {"TrackListWord", &TemplateSet::trackListWord},
    {"PersonnelWord", &TemplateSet::personnelWord},
}};

// The headings that stand in for an empty TrackListWord or PersonnelWord.
inline constexpr std::string_view kDefaultTrackListWord = "Track List:";
inline constexpr std::string_view kDefaultPersonnelWord = "Personnel:";

// Makes `section` the accessor's current section and reads the twenty keys in order; a missing
// key, or a missing section, reads as empty.
TemplateSet ReadTemplateSet(CSettingsFile& settings, std::string_view section);
// The same from `ini`, the settings file's text read before.
TemplateSet ReadTemplateSet(std::string_view ini, std::string_view section);
