#include "ui/QtFormPrompts.h"

#include "ui/RememberedFolders.h"
#include "ui/Windows1251QString.h"

#include <QApplication>
#include <QFile>

namespace {

QString ProgramName()
{
    return QStringLiteral("Sleevescribe");
}

ModalDialog<QFileDialog> MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                        const QString& filter, const QString& suffix)
{
    auto* dialog = new QFileDialog(owner);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog->setNameFilter(filter);
    // Qt adds a default suffix only when one is set; the desktop's own dialogs may not add it at
    // all, and the question before replacing a file must be about the name with its suffix.
    dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return ModalDialog<QFileDialog>(dialog);
}

// Runs the dialog in the folder last saved into; a save there is remembered.
std::optional<std::filesystem::path> AskPath(const ModalDialog<QFileDialog>& dialog,
                                             RememberedFolder folder)
{
    if (const QString start = RememberedFolderPath(folder); !start.isEmpty()) {
        dialog->setDirectory(start);
    }
    // A dialog deleted with its owner while it runs returns Rejected.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().first();
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
        RememberFolderOf(folder, chosen);
    }
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

} // namespace

ModalDialog<QFileDialog> MakeSaveFileDialog(QWidget* owner)
{
    return MakeFileDialog(owner, QFileDialog::AcceptSave, QStringLiteral("Text Files (*.txt)"),
                          QStringLiteral("txt"));
}

ModalDialog<QFileDialog> MakeDraftSaveDialog(QWidget* owner)
{
    return MakeFileDialog(owner, QFileDialog::AcceptSave,
                          QStringLiteral("Sleevescribe drafts (*.json)"), QStringLiteral("json"));
}

ModalDialog<QFileDialog> MakeDraftOpenDialog(QWidget* owner)
{
    return MakeFileDialog(owner, QFileDialog::AcceptOpen,
                          QStringLiteral("Sleevescribe drafts (*.json)"), QStringLiteral("json"));
}

ModalDialog<QMessageBox> MakeDiscardChangesBox(QWidget* owner)
{
    auto* box = new QMessageBox(
        QMessageBox::Question, ProgramName(),
        QStringLiteral("The form holds changes that no draft or post keeps. Discard them?"),
        QMessageBox::Discard | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    return ModalDialog<QMessageBox>(box);
}

ModalDialog<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, ProgramName(), text, QMessageBox::Ok, owner);
    // A path or a typed text may look like markup; it is shown as it stands.
    box->setTextFormat(Qt::PlainText);
    return ModalDialog<QMessageBox>(box);
}

std::optional<std::filesystem::path> QtFormPrompts::AskSavePath()
{
    return AskPath(MakeSaveFileDialog(QApplication::activeWindow()), RememberedFolder::Posts);
}

std::optional<std::filesystem::path> QtFormPrompts::AskDraftSavePath()
{
    return AskPath(MakeDraftSaveDialog(QApplication::activeWindow()), RememberedFolder::Drafts);
}

std::optional<std::filesystem::path> QtFormPrompts::AskDraftOpenPath()
{
    return AskPath(MakeDraftOpenDialog(QApplication::activeWindow()), RememberedFolder::Drafts);
}

bool QtFormPrompts::ConfirmDiscardChanges()
{
    const auto box = MakeDiscardChangesBox(QApplication::activeWindow());
    return box->exec() == QMessageBox::Discard;
}

void QtFormPrompts::ShowMessage(std::string_view text)
{
    MakeMessageBox(QApplication::activeWindow(), Windows1251ToQString(text))->exec();
}
