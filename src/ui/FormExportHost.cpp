/*
 * Answers an export's requests from the live form: questions and messages pass straight to the
 * prompts, while focus moves and option states go through the controls, looked up by id.
 */
#include "ui/FormExportHost.h"

#include "release/ExportOptions.h"
#include "ui/Windows1251QString.h"

#include <QAbstractButton>
#include <QLineEdit>

FormExportHost::FormExportHost(const DialogControls& controls, FormPrompts& prompts)
    : controls_(controls), prompts_(prompts)
{}

std::optional<std::filesystem::path> FormExportHost::AskSavePath()
{
    return prompts_.AskSavePath();
}

void FormExportHost::ShowMessage(std::string_view text)
{
    prompts_.ShowMessage(text);
}

void FormExportHost::MoveFocus(ControlId control)
{
    controls_.Get<QWidget>(static_cast<int>(control)).setFocus(Qt::OtherFocusReason);
}

ExportOptions FormExportHost::ReadExportOptions()
{
    ExportOptions options;
    // A radio button counts by its own check state, as a check box does.
    for (const ExportOptionField& field : kExportOptionFields) {
        // field.flag is a pointer to member, so the table pairs each button with the option it
        // sets, and this loop needs no code per option.
        options.*field.flag =
            controls_.Get<QAbstractButton>(static_cast<int>(field.control)).isChecked();
    }
    options.linkText =
        ToWindows1251(controls_.Get<QLineEdit>(static_cast<int>(ControlId::LinkTextEdit)).text());
    return options;
}
