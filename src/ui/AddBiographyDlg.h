#pragma once

#include "dialogs/DialogBuilder.h"
#include "io/UserMessages.h"
#include "settings/BiographyReferenceAdder.h"

#include <filesystem>
#include <QDialog>

class QLineEdit;

// The Add Biography Reference dialog, made from template 132: adds references to "Personnel" one
// after another until the user leaves it. Its messages go to `messages`.
class CAddBiographyDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 132;
    static constexpr int kSaveButton = 1;
    static constexpr int kExitButton = 2;
    static constexpr int kDefaultCommandButton = 3;

    CAddBiographyDlg(std::filesystem::path programDirectory, UserMessages& messages,
                     QWidget* owner);

    // Runs the dialog modally. When the settings file is missing it shows the locator's message
    // and returns at once, the dialog never shown. Nothing accepts it: the result is Rejected.
    int DoModal();

    const DialogControls& controls() const { return controls_; }

private:
    bool OnInitDialog();
    void OnOK();

    QLineEdit& Edit(ReferenceFocus field) const;

    std::filesystem::path programDirectory_;
    UserMessages& messages_;
    CBiographyReferenceAdder adder_;
    DialogControls controls_;
};
