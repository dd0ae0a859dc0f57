#pragma once

#include "release/FieldCapture.h"

#include <QPlainTextEdit>
#include <QString>
#include <vector>

// The lines a multi-line box shows: each paragraph as its text layout breaks it at the box's
// width (a box that scrolls sideways breaks only where a line break was typed). Read once, when
// the object is made, so that a capture sees one state of the box.
class TextBoxLines final : public DisplayedLines
{
public:
    explicit TextBoxLines(const QPlainTextEdit& box);

    int LineCount() const override;
    std::string Line(int index, std::size_t maxCount) const override;
    // The lines as Qt holds them, before the crossing to the core's code page.
    const std::vector<QString>& lines() const { return lines_; }

private:
    std::vector<QString> lines_;
};
