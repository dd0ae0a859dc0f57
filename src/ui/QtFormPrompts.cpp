#include "ui/QtFormPrompts.h"

#include "ui/Windows1251QString.h"

#include <QApplication>
#include <QFile>

ModalDialog<QFileDialog> MakeSaveFileDialog(QWidget* owner)
{
    auto* dialog = new QFileDialog(owner);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Text Files (*.txt)"));
    // Qt adds a default suffix only when one is set; the desktop's own dialogs may not add it at
    // all, and the question before replacing a file must be about the name with its suffix.
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return ModalDialog<QFileDialog>(dialog);
}

ModalDialog<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Sleevescribe"), text,
                                QMessageBox::Ok, owner);
    // A path or a typed text may look like markup; it is shown as it stands.
    box->setTextFormat(Qt::PlainText);
    return ModalDialog<QMessageBox>(box);
}

std::optional<std::filesystem::path> QtFormPrompts::AskSavePath()
{
    const auto dialog = MakeSaveFileDialog(QApplication::activeWindow());
    // A dialog deleted with its owner while it runs returns Rejected.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(dialog->selectedFiles().first()).toStdString());
}

void QtFormPrompts::ShowMessage(std::string_view text)
{
    ShowText(Windows1251ToQString(text));
}

void QtFormPrompts::ShowText(const QString& text)
{
    MakeMessageBox(QApplication::activeWindow(), text)->exec();
}

bool QtFormPrompts::AskYesNo(const QString& question)
{
    const auto box = MakeMessageBox(QApplication::activeWindow(), question);
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    // A box deleted with its owner while it runs answers No.
    return box->exec() == QMessageBox::Yes;
}
