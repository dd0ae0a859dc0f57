#pragma once

#include "dialogs/DialogBuilder.h"
#include "settings/BiographyReferenceAdder.h"
#include "ui/FormPrompts.h"

#include <filesystem>
#include <optional>
#include <QDialog>
#include <QString>
#include <string>

class QLineEdit;

// The Add Biography Reference dialog, made from template 132: adds references to "Personnel" one
// after another until the user leaves it. The same dialog edits one reference: the name and URL
// filled in, one Save that renames and re-points it, then it closes. Messages and questions go to
// `prompts`.
class CAddBiographyDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 132;
    static constexpr int kSaveButton = 1;
    static constexpr int kExitButton = 2;
    static constexpr int kDefaultCommandButton = 3;

    CAddBiographyDlg(std::filesystem::path programDirectory, FormPrompts& prompts, QWidget* owner);

    // Runs the dialog modally. When the settings file is missing it shows the locator's message
    // and returns at once, the dialog never shown. An Add is never accepted: the result is
    // Rejected; a saved edit is Accepted.
    int DoModal();
    // Runs the dialog on the reference the list shows under `listedName`; when the file no longer
    // has it, says so and returns Rejected at once.
    int DoModalEdit(const QString& listedName);

    // The name, as the list shows it, of the last reference this visit wrote; empty when none.
    const QString& writtenName() const { return writtenName_; }
    const DialogControls& controls() const { return controls_; }

private:
    bool OnInitDialog();
    void OnOK();
    // Fills the edits with the reference, and makes Save change it instead of adding one.
    bool StartEditing(const QString& listedName);
    // The outcome's message with `name` in the place of the name it holds.
    static QString MessageText(const ReferenceOutcome& outcome, const QString& name);
    // The name edit's text trimmed as the rules trim it.
    QString TypedName() const;
    void OnWritten();

    QLineEdit& Edit(ReferenceFocus field) const;

    std::filesystem::path programDirectory_;
    FormPrompts& prompts_;
    CBiographyReferenceAdder adder_;
    DialogControls controls_;
    std::optional<std::string> editedKey_; // set while the dialog edits a reference
    QString writtenName_;
};
