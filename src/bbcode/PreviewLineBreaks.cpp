/*
 * Works back from the closing "[/c]" line to at most one break; a post that does not end with that
 * line has none.
 */
#include "bbcode/PreviewLineBreaks.h"

std::vector<qsizetype> LanternSquareLineBreaks(QStringView post)
{
    static constexpr QStringView kLastLine = u"[/c]\r\n";
    static constexpr QStringView kBreak = u"<BR>";
    static constexpr QStringView kOneLinkEnd = u"[/hide]<BR>";
    static constexpr QStringView kLineEnd = u"\r\n";

    if (!post.endsWith(kLastLine)) {
        return {};
    }
    const QStringView body = post.first(post.size() - kLastLine.size());
    if (body.endsWith(kBreak)) {
        return {body.size() - kBreak.size()};
    }
    if (!body.endsWith(kLineEnd)) {
        return {};
    }
    const QStringView previous = body.first(body.size() - kLineEnd.size());
    // With no line break before it, lastIndexOf gives -1 and the line starts at 0.
    const qsizetype lineStart = previous.lastIndexOf(u'\n') + 1;
    if (!previous.sliced(lineStart).startsWith(kOneLinkEnd)) {
        return {};
    }
    // A line starting at 100 gives 100 + 11 - 4 = 107, just past "[/hide]".
    return {lineStart + kOneLinkEnd.size() - kBreak.size()};
}
