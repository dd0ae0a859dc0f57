#include "ui/AddBiographyDlg.h"

#include "dialogs/DialogTemplate.h"
#include "ui/WindowPlacement.h"
#include "ui/Windows1251QString.h"

#include <QLineEdit>
#include <QPushButton>

CAddBiographyDlg::CAddBiographyDlg(std::filesystem::path programDirectory, UserMessages& messages,
                                   QWidget* owner)
    : QDialog(owner), programDirectory_(std::move(programDirectory)), messages_(messages),
      controls_(BuildDialog(*this, LoadDialogTemplate(kTemplateId)))
{
    Edit(ReferenceFocus::NameEdit)
        .setMaxLength(static_cast<int>(CBiographyReferenceAdder::kMaxName));
    Edit(ReferenceFocus::UrlEdit).setMaxLength(static_cast<int>(CBiographyReferenceAdder::kMaxUrl));
    connect(&controls_.Get<QPushButton>(kSaveButton), &QPushButton::clicked, this,
            &CAddBiographyDlg::OnOK);
    connect(&controls_.Get<QPushButton>(kExitButton), &QPushButton::clicked, this,
            &QDialog::reject);
    OpenCentred(*this);
}

int CAddBiographyDlg::DoModal()
{
    if (!OnInitDialog()) {
        return QDialog::Rejected;
    }
    return exec();
}

bool CAddBiographyDlg::OnInitDialog()
{
    // Enter in an edit starts the hidden command, which is none.
    SetDefaultCommand(controls_, kDefaultCommandButton);
    if (!adder_.Open(programDirectory_, messages_)) {
        return false;
    }
    Edit(ReferenceFocus::NameEdit).clear();
    Edit(ReferenceFocus::UrlEdit).clear();
    controls_.firstTabStop->setFocus();
    return true;
}

void CAddBiographyDlg::OnOK()
{
    const ReferenceOutcome outcome =
        adder_.Add(ToWindows1251Counted(Edit(ReferenceFocus::NameEdit).text()),
                   ToWindows1251(Edit(ReferenceFocus::UrlEdit).text()));
    if (!outcome.message.empty()) {
        messages_.ShowMessage(outcome.message);
    }
    if (outcome.focus != ReferenceFocus::Unchanged) {
        Edit(outcome.focus).setFocus();
    }
    if (outcome.written) {
        Edit(ReferenceFocus::NameEdit).clear();
        Edit(ReferenceFocus::UrlEdit).clear();
    }
}

QLineEdit& CAddBiographyDlg::Edit(ReferenceFocus field) const
{
    return controls_.Get<QLineEdit>(static_cast<int>(field));
}
