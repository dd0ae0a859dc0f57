/*
 * Reads the form's edits once, in the constructor, into two maps keyed by control, one for
 * single-line edits and one for multi-line boxes. The getters answer from these maps alone, so
 * later typing in a single-line edit does not show in its text.
 */
#include "ui/FormControlTexts.h"

#include "dialogs/DialogTextEdit.h"
#include "release/ReleaseFields.h"

#include <QLineEdit>
#include <stdexcept>

FormControlTexts::FormControlTexts(const DialogControls& controls,
                                   const std::function<std::size_t(ControlId)>& pastedCharactersCut)
{
    // `pastedCharactersCut` is called here, once for each edit read, and is not kept.
    const auto readField = [&](ControlId id) {
        fields_.emplace(id,
                        Field{controls.Get<QLineEdit>(static_cast<int>(id)).text().toStdString(),
                              pastedCharactersCut(id)});
    };
    for (const SingleLineField& field : kSingleLineFields) {
        readField(field.control);
    }
    readField(ControlId::LinkTextEdit);
    for (const MultiLineField& field : kMultiLineFields) {
        boxes_.emplace(field.control,
                       TextBoxLines(controls.Get<DialogTextEdit>(static_cast<int>(field.control))));
    }
}

const FormControlTexts::Field& FormControlTexts::FindField(ControlId edit) const
{
    const auto found = fields_.find(edit);
    if (found == fields_.end()) {
        // Asking for a control the constructor did not read is a programming error, not an empty
        // text.
        throw std::logic_error("no single-line edit " + std::to_string(static_cast<int>(edit)));
    }
    return found->second;
}

std::string FormControlTexts::FieldText(ControlId edit) const
{
    return FindField(edit).text;
}

std::size_t FormControlTexts::PastedCharactersCut(ControlId edit) const
{
    return FindField(edit).pastedCharactersCut;
}

// The reference is good only as long as this object lives.
const DisplayedLines& FormControlTexts::BoxLines(ControlId box) const
{
    const auto found = boxes_.find(box);
    if (found == boxes_.end()) {
        throw std::logic_error("no multi-line box " + std::to_string(static_cast<int>(box)));
    }
    return found->second;
}
