/*
 * Puts the form's questions and messages on screen as modal Qt dialogs and turns each answer into
 * a path, a list of paths or a bool. The Make functions set a dialog up without running it, and
 * the methods of the class run it with the active window as its owner. Questions about posts and
 * drafts pass through AskPath, which starts in the remembered folder and updates it after a save;
 * the music questions use Qt's static dialogs and leave the remembered folders alone. A cancelled
 * path question comes back as nullopt or an empty list, so callers need no separate flag for it.
 */
#include "ui/QtFormPrompts.h"

#include "music/AudioFileNames.h"
#include "ui/RememberedFolders.h"
#include "ui/Windows1251QString.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

namespace {

std::filesystem::path LocalPath(const QString& file)
{
    // Goes through the encoding Qt uses for file names, so that on Unix the path holds the same
    // bytes as the file the dialog showed.
    return {QFile::encodeName(file).toStdString()};
}

QString ProgramName()
{
    return QStringLiteral("Sleevescribe");
}

ModalDialog<QFileDialog> MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                        const QString& filter, const QString& suffix)
{
    auto* dialog = new QFileDialog(owner);
    dialog->setAcceptMode(mode);
    // A save may name a file that does not exist yet; an open may not.
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog->setNameFilter(filter);
    // Qt adds a default suffix only when one is set; the desktop's own dialogs may not add it at
    // all, and the question before replacing a file must be about the name with its suffix.
    dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The option is a negative one: false keeps the question before a file is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return ModalDialog<QFileDialog>(dialog);
}

// Runs the dialog in the folder last saved into; a save there is remembered.
std::optional<std::filesystem::path> AskPath(const ModalDialog<QFileDialog>& dialog,
                                             RememberedFolder folder)
{
    // With no remembered folder the dialog starts where Qt chooses.
    if (const QString start = RememberedFolderPath(folder); !start.isEmpty()) {
        dialog->setDirectory(start);
    }
    // A dialog deleted with its owner while it runs returns Rejected.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        // A rejected dialog gets here without the call of selectedFiles, because || stops at the
        // first true side; after a deletion with the owner there is no dialog left to ask.
        return std::nullopt;
    }
    const QString chosen = dialog->selectedFiles().first();
    // Opening a draft from another folder does not move the remembered one. The folder is stored
    // as soon as the name is chosen, before the caller has written the file.
    if (dialog->acceptMode() == QFileDialog::AcceptSave) {
        RememberFolderOf(folder, chosen);
    }
    return LocalPath(chosen);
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
    // The suffix serves opening too: "album" typed without one stands for "album.json".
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

// Also the base of the yes/no questions, which change its icon and buttons before they run it; the
// plain text format set here carries over to them.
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
    // Cancel and Escape both give false, which tells the caller to keep the changes.
    return box->exec() == QMessageBox::Discard;
}

void QtFormPrompts::ShowMessage(std::string_view text)
{
    // Text given as bytes is read as Windows-1251 here, while ShowImportWarnings reads its strings
    // as UTF-8; a message sent to the wrong one shows garbled letters.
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
    // Replaces the OK button the box was made with. The default is set afterwards because Qt
    // accepts as default only a button the box already has.
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    // A box deleted with its owner while it runs answers No.
    return box->exec() == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtFormPrompts::AskMusicFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QStringLiteral("Import from Music Files"));
    // Qt reports a cancelled dialog as an empty name.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return LocalPath(folder);
}

std::vector<std::filesystem::path> QtFormPrompts::AskMusicFiles()
{
    QString patterns = QStringLiteral("*.cue");
    // Each extension must bring its own dot: ".mp3" adds " *.mp3", giving "*.cue *.mp3". The size
    // is passed along because a string_view need not end in a null.
    for (const std::string_view extension : AudioFileExtensions()) {
        patterns += QStringLiteral(" *") +
                    QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    }
    const QStringList files = QFileDialog::getOpenFileNames(
        QApplication::activeWindow(), QStringLiteral("Import from a CUE Sheet or Music Files"),
        QString(),
        QStringLiteral("CUE sheets and music files (") + patterns +
            QStringLiteral(");;All files (*)"));
    std::vector<std::filesystem::path> paths;
    // A cancelled dialog gives an empty list, and so an empty result.
    for (const QString& file : files) {
        paths.push_back(LocalPath(file));
    }
    return paths;
}

bool QtFormPrompts::AskReplacePlayList()
{
    const auto box = MakeMessageBox(
        QApplication::activeWindow(),
        QStringLiteral("The Play List already holds text. Replace it with the imported tracks?"));
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Enter pressed without reading keeps the text already in the Play List.
    box->setDefaultButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

void QtFormPrompts::ShowImportWarnings(std::span<const std::string> warnings)
{
    // A folder of damaged files would make a box taller than the screen.
    constexpr std::size_t kShown = 20;
    QStringList lines;
    // The minimum is needed because first() must not be asked for more than the span holds. With
    // 25 warnings the box shows 20 and "... and 5 more"; with exactly 20 it shows them all and no
    // closing line.
    for (const std::string& warning : warnings.first(std::min(warnings.size(), kShown))) {
        lines << QString::fromStdString(warning);
    }
    if (warnings.size() > kShown) {
        lines << QStringLiteral("... and %1 more").arg(warnings.size() - kShown);
    }
    const auto box = MakeMessageBox(QApplication::activeWindow(), lines.join(u'\n'));
    box->exec();
}
