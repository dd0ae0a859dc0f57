/*
 * Writes a complete Lantern Square post, with artist names linked on request. The artist line and
 * personnel lines are prepared as separate strings first, because linking changes them, and are
 * then handed to the shared block writers; the record itself stays unchanged. While the end of the
 * post is written, the position of the layout's own "<BR>" is noted. ArtistLinkTexts serves
 * callers that need the texts in which names may be linked without composing a post.
 */
#include "post/LanternSquarePost.h"

#include "post/BraceEmphasis.h"
#include "post/PostBlocks.h"
#include "post/Site.h"
#include "settings/ArtistLinker.h"
#include "settings/BiographyList.h"

namespace {

// Links the names of the list in the artist line and the personnel lines, with one index for
// them all.
void LinkArtists(const CBiographyList& biographyList, std::string& artist,
                 std::vector<std::string>& personnel)
{
    std::vector<std::string_view> texts{artist};
    texts.insert(texts.end(), personnel.begin(), personnel.end());
    // The linker is built from all texts before the first of them is replaced, so it is given the
    // lines as they were before linking.
    const ArtistLinker linker(biographyList, texts);
    artist = linker.Link(artist);
    for (std::string& line : personnel) {
        line = linker.Link(line);
    }
}

} // namespace

void WriteLanternSquarePost(std::string& out, std::vector<std::size_t>& lineBreaks,
                            const ReleaseRecord& record, const ReleaseLengths& lengths,
                            const ExportOptions& options, const TemplateSet& templates,
                            const CBiographyList& biographyList)
{
    const PostSource post{record, lengths, options, templates};
    const std::string_view linkText = SiteLinkText(Site::LanternSquare, options.linkText);
    std::string artist(record.artist.Text());
    // These lines already have their braces turned into bold tags when that option is on, so
    // linking works on the emphasized text.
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
    // The site shows these "<BR>" as line breaks; the preview is told where they are.
    if (HasSingleLink(post)) {
        out.append("[/hide]");
        // The size before appending is the offset of the '<'. It counts from the start of the
        // whole string, including whatever the caller had there before.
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

std::vector<std::string> ArtistLinkTexts(const ReleaseRecord& record)
{
    std::vector<std::string> texts{std::string(record.artist.Text())};
    // All slots are taken, not just the used ones, and both spellings of each, because neither the
    // counts nor the emphasis option are known here.
    for (const LineSlot& slot : record.personnel) {
        std::string line(slot.Text());
        texts.push_back(line);
        EmphasizeBraces(line);
        texts.push_back(std::move(line));
    }
    return texts;
}
