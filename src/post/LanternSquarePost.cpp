#include "post/LanternSquarePost.h"

#include "post/PostBlocks.h"
#include "post/Site.h"
#include "settings/BiographyList.h"

void WriteLanternSquarePost(std::string& out, std::vector<std::size_t>& lineBreaks,
                            const ReleaseRecord& record, const ReleaseLengths& lengths,
                            const ExportOptions& options, const TemplateSet& templates,
                            const CBiographyList& biographyList)
{
    const PostSource post{record, lengths, options, templates};
    const std::string_view linkText = SiteLinkText(Site::LanternSquare, options.linkText);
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
    // The site shows these "<BR>" as line breaks; the preview is told where they are.
    if (HasSingleLink(post)) {
        out.append("[/hide]");
        lineBreaks.push_back(out.size());
        Append(out, "<BR>", templates.fileRefEnd, kLineEnd);
    } else {
        Append(out, "[/hide]", templates.fileRefEnd);
        lineBreaks.push_back(out.size());
        out.append("<BR>");
    }
    Append(out, "[/c]", kLineEnd);
}

void WriteLanternSquarePost(std::string& out, const ReleaseRecord& record,
                            const ReleaseLengths& lengths, const ExportOptions& options,
                            const TemplateSet& templates, const CBiographyList& biographyList)
{
    std::vector<std::size_t> lineBreaks;
    WriteLanternSquarePost(out, lineBreaks, record, lengths, options, templates, biographyList);
}
