#include "post/LanternSquarePost.h"

#include "post/PostBlocks.h"
#include "settings/BiographyList.h"

void WriteLanternSquarePost(std::string& out, const ReleaseRecord& record,
                            const ReleaseLengths& lengths, const ExportOptions& options,
                            const TemplateSet& templates, const CBiographyList& biographyList)
{
    const PostSource post{record, lengths, options, templates};
    const std::string_view linkText =
        std::string_view(options.linkText).substr(0, ExportOptions::kMaxLinkText);
    PersonnelLineFilter linkArtists;
    if (options.autolinkArtists) {
        linkArtists = [&biographyList](std::string_view line) {
            return LinkArtistNames(biographyList, line);
        };
    }

    // The whole post stands in one [c]...[/c] and has no title line.
    out.append("[c]");
    WriteCoverLine(out, post);
    WriteInfoBlock(out, post,
                   linkArtists ? linkArtists(record.artist.Text())
                               : std::string(record.artist.Text()));
    WriteBodyBlocks(out, post, linkArtists);
    WriteDownloadLinks(out, post, "[hide]", linkText);
    if (HasSingleLink(post)) {
        Append(out, "[/hide]<BR>", templates.fileRefEnd, kLineEnd);
    } else {
        Append(out, "[/hide]", templates.fileRefEnd, "<BR>");
    }
    Append(out, "[/c]", kLineEnd);
}
