#pragma once

#include <QString>
#include <QStringView>
#include <span>

// A BBCode post as the rich text that QTextBrowser shows: [b], [i], [u], [url], [img], [center],
// [c], [size], [color], [quote] and [hide] formatted, and every other character shown as it
// stands, unknown or unmatched tags and any HTML of the post's own included.
//
// `layoutLineBreaks` are the offsets of the "<BR>" that a layout writes itself and that its site
// shows as a line break; only a "<BR>" at one of these offsets is shown as a break.
QString RenderBbcode(QStringView post, std::span<const qsizetype> layoutLineBreaks = {});
