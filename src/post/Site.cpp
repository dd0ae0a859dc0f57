/*
 * Holds the table of the two sites and finds a site's row by its enum value. The writers share one
 * signature, so a caller can run either through its row.
 */
#include "post/Site.h"

#include "post/CorvidHallPost.h"
#include "post/LanternSquarePost.h"
#include "release/ExportOptions.h"

#include <algorithm>

namespace {

void WriteCorvidHall(const PostInputs& in, WrittenPost& post)
{
    WriteCorvidHallPost(post.bytes, in.record, in.lengths, in.options, in.templates);
}

void WriteLanternSquare(const PostInputs& in, WrittenPost& post)
{
    WriteLanternSquarePost(post.bytes, post.lineBreaks, in.record, in.lengths, in.options,
                           in.templates, in.biographyList);
}

} // namespace

// Rows must stay in enum order, since TraitsOf uses the enum value as the index.
const std::array<SiteTraits, 2> kSites = {{
    {Site::CorvidHall, "XXBB", 48, false, "Corvid Hall", "corvid-hall", &WriteCorvidHall},
    {Site::LanternSquare, "UCOZ", ExportOptions::kMaxLinkText, true, "Lantern Square",
     "lantern-square", &WriteLanternSquare},
}};

const SiteTraits& TraitsOf(Site site)
{
    return kSites.at(SiteIndex(site));
}

std::string_view SiteLinkText(Site site, std::string_view linkText)
{
    // The result is a view into the caller's text: 60 characters become 48 for Corvid Hall, 20
    // stay whole.
    return linkText.substr(0, std::min(TraitsOf(site).linkTextLength, linkText.size()));
}
