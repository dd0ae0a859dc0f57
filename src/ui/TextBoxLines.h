#pragma once

#include "release/FieldCapture.h"

#include <QPlainTextEdit>
#include <QString>
#include <vector>

// The lines a multi-line box shows, as UTF-8: each paragraph as its text layout breaks it at the
// box's width (a box that scrolls sideways breaks only where a line break was typed). Read once,
// when the object is made, so that a capture sees one state of the box.
class TextBoxLines final : public DisplayedLines
{
public:
    explicit TextBoxLines(const QPlainTextEdit& box);

    int LineCount() const override;
    // At most maxCount characters (code points, each one byte once captured).
    std::string Line(int index, std::size_t maxCount) const override;

private:
    std::vector<QString> lines_;
};
