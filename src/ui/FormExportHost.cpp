#include "ui/FormExportHost.h"

#include "ui/Windows1251QString.h"

#include <array>
#include <QAbstractButton>
#include <QLineEdit>

namespace {

struct OptionControl
{
    ControlId control;
    bool ExportOptions::*option;
};

// Radio buttons count by their own check state, as check boxes do.
constexpr std::array<OptionControl, 6> kOptionControls = {{
    {ControlId::EmphasizeReviewCheck, &ExportOptions::emphasizeReview},
    {ControlId::EmphasizeTrackListCheck, &ExportOptions::emphasizeTrackList},
    {ControlId::EmphasizePersonnelCheck, &ExportOptions::emphasizePersonnel},
    {ControlId::FirstTracklistRadio, &ExportOptions::trackListFirst},
    {ControlId::HorizontallyRadio, &ExportOptions::urlsHorizontal},
    {ControlId::AutolinkCheck, &ExportOptions::autolinkArtists},
}};

} // namespace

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
    for (const OptionControl& entry : kOptionControls) {
        options.*entry.option =
            controls_.Get<QAbstractButton>(static_cast<int>(entry.control)).isChecked();
    }
    options.linkText =
        ToWindows1251(controls_.Get<QLineEdit>(static_cast<int>(ControlId::LinkTextEdit)).text());
    return options;
}
