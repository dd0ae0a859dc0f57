#pragma once

#include <QString>
#include <QStringView>
#include <span>

// A BBCode post as the rich text that QTextBrowser shows, laid out as the sites show it: [b], [i],
// [u], [s], [url], [img], [center], [c], [align], [size], [color], [font], [quote], [hide],
// [spoiler] (open, under its title), [code] (its text as typed, in a fixed font) and [list] with
// its [*] items formatted, and every other character shown as it stands, unknown or unmatched
// tags and any HTML of the post's own included.
//
// `layoutLineBreaks` are the offsets of the "<BR>" that a layout writes itself and that its site
// shows as a line break; only a "<BR>" at one of these offsets is shown as a break.
QString RenderBbcode(QStringView post, std::span<const qsizetype> layoutLineBreaks = {});
