#include "ui/QtFormPrompts.h"

#include "music/AudioFileReader.h"
#include "ui/Windows1251QString.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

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
    MakeMessageBox(QApplication::activeWindow(), Windows1251ToQString(text))->exec();
}

namespace {

std::filesystem::path LocalPath(const QString& file)
{
    return {QFile::encodeName(file).toStdString()};
}

} // namespace

std::optional<std::filesystem::path> QtFormPrompts::AskMusicFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), QStringLiteral("Import from Music Files"));
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return LocalPath(folder);
}

std::vector<std::filesystem::path> QtFormPrompts::AskMusicFiles()
{
    QString patterns = QStringLiteral("*.cue");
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
    box->setDefaultButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

void QtFormPrompts::ShowImportWarnings(std::span<const std::string> warnings)
{
    // A folder of damaged files would make a box taller than the screen.
    constexpr std::size_t kShown = 20;
    QStringList lines;
    for (const std::string& warning : warnings.first(std::min(warnings.size(), kShown))) {
        lines << QString::fromStdString(warning);
    }
    if (warnings.size() > kShown) {
        lines << QStringLiteral("... and %1 more").arg(warnings.size() - kShown);
    }
    const auto box = MakeMessageBox(QApplication::activeWindow(), lines.join(u'\n'));
    box->exec();
}
