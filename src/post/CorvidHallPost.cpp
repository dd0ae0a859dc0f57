/*
 * Writes a complete Corvid Hall post by calling the shared block writers in the order in which the
 * site shows them.
 */
#include "post/CorvidHallPost.h"

#include "post/PostBlocks.h"
#include "post/Site.h"

void WriteCorvidHallPost(std::string& out, const ReleaseRecord& record,
                         const ReleaseLengths& lengths, const ExportOptions& options,
                         const TemplateSet& templates)
{
    const PostSource post{record, lengths, options, templates};
    const std::string_view linkText = SiteLinkText(Site::CorvidHall, options.linkText);

    Append(out, templates.titleBeg, record.albumTitle.Text(), templates.titleEnd, kLineEnd);
    WriteCoverLine(out, post);
    WriteInfoBlock(out, post, record.artist.Text());
    WriteBodyBlocks(out, post, PersonnelLines(post));
    WriteDownloadLinks(out, post, "[hide=1]", linkText);
    // WriteDownloadLinks leaves its hide tag open, so that the links and the password line both
    // stand inside it; the closing tag here must match.
    Append(out, "[/hide]", templates.fileRefEnd, kLineEnd, kLineEnd);
}
