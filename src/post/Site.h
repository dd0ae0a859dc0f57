#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CBiographyList;
struct ExportOptions;
struct ReleaseLengths;
struct ReleaseRecord;
struct TemplateSet;

enum class Site
{
    CorvidHall,
    LanternSquare
};

// What a site's writer is given: the release measured by the validation, the options with the
// link text cut to the site's length, the site's template set and the biography references.
struct PostInputs
{
    const ReleaseRecord& record;
    const ReleaseLengths& lengths;
    const ExportOptions& options;
    const TemplateSet& templates;
    const CBiographyList& biographyList;
};

// A post as its writer made it: the file's bytes, and the offsets of the "<BR>" that the layout
// wrote itself, as opposed to any the user or a template typed.
struct WrittenPost
{
    std::string bytes; // Windows-1251, CR LF line ends
    std::vector<std::size_t> lineBreaks;
};

using PostWriter = void (*)(const PostInputs& inputs, WrittenPost& post);

// Everything that differs between the two sites.
struct SiteTraits
{
    Site site;
    std::string_view section;         // of the settings file
    std::size_t linkTextLength;       // characters of the link text the post uses
    bool linksArtists;                // whether the post links names of the biography references
    std::string_view displayName;     // as the user reads it
    std::string_view commandLineName; // for sleevescribe-render --site
    PostWriter write;
};

// In the order the windows show the sites.
extern const std::array<SiteTraits, 2> kSites;

// A site's row in kSites, whose order is the enum's.
constexpr std::size_t SiteIndex(Site site)
{
    return static_cast<std::size_t>(site);
}

const SiteTraits& TraitsOf(Site site);

// The site section of the settings file ("XXBB" or "UCOZ").
inline std::string_view SiteSection(Site site)
{
    return TraitsOf(site).section;
}

// The link text as the site's post uses it: its first 48 or 98 characters.
std::string_view SiteLinkText(Site site, std::string_view linkText);
