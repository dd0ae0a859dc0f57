/*
 * Carries the release form's contents to and from a ReleaseDocument, with text as UTF-8. Both
 * directions walk the same field tables, and a control's position in its table is its position in
 * the document's array, so the two must keep the same order and size. Reading fills each entry;
 * entering skips those without a value and leaves their controls as they are.
 */
#include "ui/FormDocument.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace {

template <typename Widget> Widget& Control(const DialogControls& controls, ControlId id)
{
    return controls.Get<Widget>(static_cast<int>(id));
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<std::string> BoxLines(const QPlainTextEdit& box)
{
    const QString text = box.toPlainText();
    std::vector<std::string> lines;
    // Splitting an empty text would give one empty line, so an empty box is returned as no lines
    // at all.
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines.push_back(Utf8(line));
    }
    return lines;
}

QString BoxText(const std::vector<std::string>& elements)
{
    QStringList lines;
    // The elements pass through `HardLines` first, so the lines joined here need not match them
    // one for one.
    for (const std::string& line : HardLines(elements)) {
        lines << FromUtf8(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// A radio pair shows an option by which of its two radios is checked.
void ClickToShow(const DialogControls& controls, const ExportOptionField& option, bool on)
{
    auto& button = Control<QAbstractButton>(controls, option.control);
    // A click on a check box that is already right would flip it to the wrong state.
    if (button.isChecked() == on) {
        return;
    }
    // Clicking a checked radio does not uncheck it, so turning the option off means clicking its
    // partner. An option without a partner is toggled by its own click.
    if (option.partnerRadio && !on) {
        Control<QAbstractButton>(controls, *option.partnerRadio).click();
    } else {
        button.click();
    }
}

} // namespace

ReleaseDocument ReadFormDocument(const DialogControls& controls)
{
    ReleaseDocument document;
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        document.fields.at(index) =
            Utf8(Control<QLineEdit>(controls, kSingleLineFields.at(index).control).text());
    }
    for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
        document.boxes.at(index) =
            BoxLines(Control<QPlainTextEdit>(controls, kMultiLineFields.at(index).control));
    }
    for (std::size_t index = 0; index < kExportOptionFields.size(); ++index) {
        document.options.at(index) =
            Control<QAbstractButton>(controls, kExportOptionFields.at(index).control).isChecked();
    }
    document.linkText = Utf8(Control<QLineEdit>(controls, ControlId::LinkTextEdit).text());
    return document;
}

void EnterFormDocument(const DialogControls& controls, const ReleaseDocument& document)
{
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        if (const auto& text = document.fields.at(index)) {
            Control<QLineEdit>(controls, kSingleLineFields.at(index).control)
                .setText(FromUtf8(*text));
        }
    }
    for (std::size_t index = 0; index < kMultiLineFields.size(); ++index) {
        if (const auto& lines = document.boxes.at(index)) {
            Control<QPlainTextEdit>(controls, kMultiLineFields.at(index).control)
                .setPlainText(BoxText(*lines));
        }
    }
    // Clicks act at once, so whatever they set off finds the document's fields and boxes already
    // entered. The link text comes last and replaces anything the clicks put there.
    for (std::size_t index = 0; index < kExportOptionFields.size(); ++index) {
        if (const auto& on = document.options.at(index)) {
            ClickToShow(controls, kExportOptionFields.at(index), *on);
        }
    }
    if (document.linkText) {
        Control<QLineEdit>(controls, ControlId::LinkTextEdit).setText(FromUtf8(*document.linkText));
    }
}
