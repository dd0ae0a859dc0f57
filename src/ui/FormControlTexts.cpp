#include "ui/FormControlTexts.h"

#include "dialogs/DialogTextEdit.h"
#include "release/ReleaseFields.h"
#include "ui/TextBoxLines.h"

#include <QLineEdit>
#include <stdexcept>

Utf8Lines::Utf8Lines(std::vector<QString> lines) : lines_(std::move(lines)) {}

int Utf8Lines::LineCount() const
{
    return static_cast<int>(lines_.size());
}

std::string Utf8Lines::Line(int index, std::size_t maxCount) const
{
    const QString& line = lines_.at(static_cast<std::size_t>(index));
    // A surrogate pair is one character, as it is one byte once encoded.
    qsizetype end = 0;
    for (std::size_t count = 0; count < maxCount && end < line.size(); ++count) {
        const bool pair = line.at(end).isHighSurrogate() && end + 1 < line.size() &&
                          line.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return line.first(end).toStdString();
}

FormControlTexts::FormControlTexts(const DialogControls& controls)
{
    const auto lineEditText = [&controls](ControlId id) {
        return controls.Get<QLineEdit>(static_cast<int>(id)).text().toStdString();
    };
    for (const SingleLineField& field : kSingleLineFields) {
        fields_.emplace(field.control, lineEditText(field.control));
    }
    fields_.emplace(ControlId::LinkTextEdit, lineEditText(ControlId::LinkTextEdit));
    for (const MultiLineField& field : kMultiLineFields) {
        const TextBoxLines shown(controls.Get<DialogTextEdit>(static_cast<int>(field.control)));
        boxes_.emplace(field.control, Utf8Lines(shown.lines()));
    }
}

std::string FormControlTexts::FieldText(ControlId edit) const
{
    const auto found = fields_.find(edit);
    if (found == fields_.end()) {
        throw std::logic_error("no single-line edit " + std::to_string(static_cast<int>(edit)));
    }
    return found->second;
}

const DisplayedLines& FormControlTexts::BoxLines(ControlId box) const
{
    const auto found = boxes_.find(box);
    if (found == boxes_.end()) {
        throw std::logic_error("no multi-line box " + std::to_string(static_cast<int>(box)));
    }
    return found->second;
}
