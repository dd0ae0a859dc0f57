/*
 * Builds the About box from its dialog template and makes OK the default button that closes it;
 * the controls must be built before the button can be found by its id.
 */
#include "app/AboutDlg.h"

#include "dialogs/BuiltInTemplates.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/ProgramResources.h"
#include "ui/WindowPlacement.h"

#include <QPushButton>

namespace {

constexpr int kOkButton = 1;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const DialogControls controls = BuildDialog(*this, LoadDialogTemplate(kTemplateId));
    setWindowIcon(ProgramIcon());
    SetDefaultCommand(controls, kOkButton);
    connect(&controls.Get<QPushButton>(kOkButton), &QPushButton::clicked, this, &QDialog::accept);
    OpenCentred(*this);
}
