#pragma once

#include "dialogs/DialogBuilder.h"
#include "release/CaptureReport.h"
#include "ui/TextBoxLines.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// The release form's edits as they stand when the object is made, read without capturing
// anything; `pastedCharactersCut` tells what an edit's input limit cut from its last paste.
class FormControlTexts final : public FormTexts
{
public:
    explicit FormControlTexts(
        const DialogControls& controls,
        const std::function<std::size_t(ControlId)>& pastedCharactersCut = [](ControlId) {
            return std::size_t{0};
        });

    std::string FieldText(ControlId edit) const override;
    const DisplayedLines& BoxLines(ControlId box) const override;
    std::size_t PastedCharactersCut(ControlId edit) const override;

private:
    struct Field
    {
        std::string text;
        std::size_t pastedCharactersCut;
    };

    const Field& FindField(ControlId edit) const;

    std::map<ControlId, Field> fields_;
    std::map<ControlId, TextBoxLines> boxes_;
};
