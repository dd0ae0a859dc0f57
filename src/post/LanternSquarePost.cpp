#include "post/LanternSquarePost.h"

#include "post/PostBlocks.h"
#include "settings/ArtistLinker.h"
#include "settings/BiographyList.h"

#include <vector>

namespace {

// Links the names of the list in the artist line and the personnel lines, with one index for
// them all.
void LinkArtists(const CBiographyList& biographyList, std::string& artist,
                 std::vector<std::string>& personnel)
{
    std::vector<std::string_view> texts{artist};
    texts.insert(texts.end(), personnel.begin(), personnel.end());
    const ArtistLinker linker(biographyList, texts);
    artist = linker.Link(artist);
    for (std::string& line : personnel) {
        line = linker.Link(line);
    }
}

} // namespace

void WriteLanternSquarePost(std::string& out, const ReleaseRecord& record,
                            const ReleaseLengths& lengths, const ExportOptions& options,
                            const TemplateSet& templates, const CBiographyList& biographyList)
{
    const PostSource post{record, lengths, options, templates};
    const std::string_view linkText =
        std::string_view(options.linkText).substr(0, ExportOptions::kMaxLinkText);
    std::string artist(record.artist.Text());
    std::vector<std::string> personnel = PersonnelLines(post);
    if (options.autolinkArtists && biographyList.count() != 0) {
        LinkArtists(biographyList, artist, personnel);
    }

    // The whole post stands in one [c]...[/c] and has no title line.
    out.append("[c]");
    WriteCoverLine(out, post);
    WriteInfoBlock(out, post, artist);
    WriteBodyBlocks(out, post, personnel);
    WriteDownloadLinks(out, post, "[hide]", linkText);
    if (HasSingleLink(post)) {
        Append(out, "[/hide]<BR>", templates.fileRefEnd, kLineEnd);
    } else {
        Append(out, "[/hide]", templates.fileRefEnd, "<BR>");
    }
    Append(out, "[/c]", kLineEnd);
}
