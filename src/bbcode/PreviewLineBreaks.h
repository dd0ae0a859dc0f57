#pragma once

#include <QStringView>
#include <vector>

// The offsets of the "<BR>" that the Lantern Square layout itself writes into a post: right
// after the "[/hide]" that starts the line before the closing "[/c]" when the post has one
// download link, right before that "[/c]" when it has several. A "<BR>" anywhere else came from
// the user or a template value.
std::vector<qsizetype> LanternSquareLineBreaks(QStringView post);
