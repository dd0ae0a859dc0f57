/*
 * Writes the blocks that the site posts share, each appending to one output string. A PostSource
 * carries the record, the lengths, the options and the templates through the calls. The counts and
 * lengths, not the texts themselves, decide which slots and optional lines appear. Personnel lines
 * are made separately by PersonnelLines and passed back into WriteBodyBlocks, which lets a site
 * change them in between. Template texts and record texts are appended as they are, while the
 * fixed labels are converted to Windows-1251 first.
 */
#include "post/PostBlocks.h"

#include "io/Windows1251.h"
#include "post/BraceEmphasis.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

std::string ToWindows1251(std::string_view utf8)
{
    return EncodeWindows1251(utf8).bytes;
}

// The labels the posts write, kept readable here and converted once.
struct PostLabels
{
    std::string performer = ToWindows1251("[b]Исполнитель[/b]: ");
    std::string albumName = ToWindows1251("[b]Название альбома:[/b] ");
    std::string recDate = ToWindows1251("[b]Год записи:[/b] ");
    std::string issueDate = ToWindows1251("[b]Год выпуска альбома:[/b] ");
    std::string label = ToWindows1251("[b]Лейбл:[/b] ");
    std::string format = ToWindows1251("[b]Формат файлов:[/b] ");
    std::string archiveSize = ToWindows1251("[b]Размер архива:[/b] ");
    std::string downloadFrom = ToWindows1251("[b]Скачать с:[/b] ");
    std::string password = ToWindows1251("Пароль: ");
};

const PostLabels& Labels()
{
    // Built on the first call and kept for the rest of the run; C++ makes this initialization
    // happen once even with several threads.
    static const PostLabels labels;
    return labels;
}

// The info lines between the artist line and the source line.
struct InfoLine
{
    std::string PostLabels::*label;
    LineSlot ReleaseRecord::*slot;
    std::int32_t ReleaseLengths::*shownWhen; // nullptr: always written
};

// The order of the rows is the order of the lines in the post.
constexpr std::array<InfoLine, 6> kInfoLines = {{
    {&PostLabels::albumName, &ReleaseRecord::albumName, nullptr},
    {&PostLabels::recDate, &ReleaseRecord::recDate, &ReleaseLengths::recDateLen},
    {&PostLabels::issueDate, &ReleaseRecord::issueDate, &ReleaseLengths::issueDateLen},
    {&PostLabels::label, &ReleaseRecord::label, &ReleaseLengths::labelLen},
    {&PostLabels::format, &ReleaseRecord::format, nullptr},
    {&PostLabels::archiveSize, &ReleaseRecord::archiveSize, nullptr},
}};

// The first `count` slots; a count that does not fit the array is held to it.
std::span<const LineSlot> UsedSlots(std::span<const LineSlot> slots, std::int32_t count)
{
    // Signed 64-bit values hold both the count and the size, so a negative count compares
    // correctly. With ten slots, -1 gives none and 20 gives all ten; span::first requires a count
    // within the size.
    const auto size = static_cast<std::int64_t>(slots.size());
    return slots.first(static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, size)));
}

// A copy of the slot, so that emphasis never changes the record.
std::string WorkingLine(const LineSlot& slot, bool emphasize)
{
    std::string line(slot.Text());
    if (emphasize) {
        EmphasizeBraces(line);
    }
    return line;
}

// Runs the slots together into flowing text, with a space after each; an empty slot ends the line.
// "A", "B", "", "C" gives "A B  ", a line end, then "C ". A review without slots leaves out its
// template texts too.
void WriteReviewBlock(std::string& out, const PostSource& post)
{
    const auto slots = UsedSlots(post.record.review, post.lengths.reviewCount);
    if (slots.empty()) {
        return;
    }
    out.append(post.templates.reviewBeg);
    for (const LineSlot& slot : slots) {
        const std::string line = WorkingLine(slot, post.options.emphasizeReview);
        Append(out, line, " ");
        if (line.empty()) {
            out.append(kLineEnd);
        }
    }
    Append(out, post.templates.reviewEnd, kLineEnd, kLineEnd);
}

// Unlike the review and personnel blocks, this one is written even without slots, so its heading
// and frame always appear.
void WriteTrackListBlock(std::string& out, const PostSource& post)
{
    const TemplateSet& templates = post.templates;
    Append(out, templates.trackListWordBeg, templates.trackListWord, templates.trackListWordEnd,
           kLineEnd, kLineEnd, templates.trackListBeg);
    for (const LineSlot& slot : UsedSlots(post.record.trackList, post.lengths.trackListCount)) {
        Append(out, WorkingLine(slot, post.options.emphasizeTrackList), kLineEnd);
    }
    Append(out, templates.trackListEnd, kLineEnd);
}

// Takes finished lines rather than slots, since the caller may have added links to them.
void WritePersonnelBlock(std::string& out, const PostSource& post,
                         std::span<const std::string> lines)
{
    if (lines.empty()) {
        return;
    }
    const TemplateSet& templates = post.templates;
    Append(out, templates.personnelWordBeg, templates.personnelWord, templates.personnelWordEnd,
           kLineEnd, kLineEnd, templates.personnelBeg);
    for (const std::string& line : lines) {
        Append(out, line, kLineEnd);
    }
    Append(out, templates.personnelEnd, kLineEnd);
}

void WriteLink(std::string& out, std::string_view url, std::string_view label)
{
    Append(out, "[url=", url, "]", label, "[/url]");
}

} // namespace

void WriteCoverLine(std::string& out, const PostSource& post)
{
    Append(out, post.templates.coverBeg, "[img]", post.record.coverUrl.Text(), "[/img]",
           post.templates.coverEnd, kLineEnd);
}

void WriteInfoBlock(std::string& out, const PostSource& post, std::string_view artistText)
{
    const PostLabels& labels = Labels();
    Append(out, post.templates.infoBeg, labels.performer, artistText, kLineEnd);
    for (const InfoLine& line : kInfoLines) {
        // A row with a length member is left out when that length is zero: a recDateLen of 0 drops
        // the recording year line.
        if (line.shownWhen == nullptr || post.lengths.*line.shownWhen != 0) {
            Append(out, labels.*line.label, (post.record.*line.slot).Text(), kLineEnd);
        }
    }
    Append(out, labels.downloadFrom, post.record.from.Text(), post.templates.infoEnd, kLineEnd,
           kLineEnd);
}

std::vector<std::string> PersonnelLines(const PostSource& post)
{
    std::vector<std::string> lines;
    for (const LineSlot& slot : UsedSlots(post.record.personnel, post.lengths.personnelCount)) {
        lines.push_back(WorkingLine(slot, post.options.emphasizePersonnel));
    }
    return lines;
}

void WriteBodyBlocks(std::string& out, const PostSource& post,
                     std::span<const std::string> personnelLines)
{
    WriteReviewBlock(out, post);
    if (post.options.trackListFirst) {
        WriteTrackListBlock(out, post);
        WritePersonnelBlock(out, post, personnelLines);
    } else {
        WritePersonnelBlock(out, post, personnelLines);
        WriteTrackListBlock(out, post);
    }
}

// Counts the slots just as WriteDownloadLinks does, so a caller that picks its layout by this
// agrees with the links written.
bool HasSingleLink(const PostSource& post)
{
    return UsedSlots(post.record.archiveUrls, post.lengths.archiveUrlCount).size() == 1;
}

// Opens the hide tag but does not close it; the caller has to append "[/hide]" after this returns,
// where its own layout wants it.
void WriteDownloadLinks(std::string& out, const PostSource& post, std::string_view hideTag,
                        std::string_view linkText)
{
    const auto urls = UsedSlots(post.record.archiveUrls, post.lengths.archiveUrlCount);
    Append(out, post.templates.fileRefBeg, hideTag);
    // A single link bears the bare text; several are numbered from 1, as in "text 1" and "text 2".
    if (urls.size() == 1) {
        WriteLink(out, urls.front().Text(), linkText);
        out.append(kLineEnd);
    } else {
        const bool horizontal = post.options.urlsHorizontal;
        std::string label;
        for (std::size_t k = 0; k < urls.size(); ++k) {
            label.assign(linkText).append(" ").append(std::to_string(k + 1));
            WriteLink(out, urls[k].Text(), label);
            // In a row, links are parted by spaces and share the one line end written after the
            // loop; otherwise each link ends its own line.
            out.append(horizontal ? std::string_view(" ") : kLineEnd);
        }
        // Without any link there is no row to end, so no blank line appears.
        if (horizontal && !urls.empty()) {
            out.append(kLineEnd);
        }
    }
    // The password is written before the caller closes the hide tag, so it is hidden along with
    // the links.
    if (post.lengths.passwordLen != 0) {
        Append(out, Labels().password, post.record.password.Text(), kLineEnd);
    }
}
