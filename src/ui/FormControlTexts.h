#pragma once

#include "dialogs/DialogBuilder.h"
#include "post/PostWarnings.h"

#include <map>
#include <QString>
#include <string>
#include <vector>

// The lines of a box as UTF-8, so that characters Windows-1251 cannot hold are still there.
class Utf8Lines final : public DisplayedLines
{
public:
    explicit Utf8Lines(std::vector<QString> lines);

    int LineCount() const override;
    // At most maxCount characters (code points, each one byte once captured).
    std::string Line(int index, std::size_t maxCount) const override;

private:
    std::vector<QString> lines_;
};

// The release form's edits as they stand when the object is made: the texts the warnings are
// found in, read without capturing anything.
class FormControlTexts final : public FormTexts
{
public:
    explicit FormControlTexts(const DialogControls& controls);

    std::string FieldText(ControlId edit) const override;
    const DisplayedLines& BoxLines(ControlId box) const override;

private:
    std::map<ControlId, std::string> fields_;
    std::map<ControlId, Utf8Lines> boxes_;
};
