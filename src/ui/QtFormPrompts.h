#pragma once

#include "ui/FormPrompts.h"
#include "ui/ModalDialog.h"

#include <QFileDialog>
#include <QMessageBox>

// The form's prompts as modal Qt dialogs, owned by the window that is active when they open.
class QtFormPrompts final : public FormPrompts
{
public:
    std::optional<std::filesystem::path> AskSavePath() override;
    std::optional<std::filesystem::path> AskDraftSavePath() override;
    std::optional<std::filesystem::path> AskDraftOpenPath() override;
    bool ConfirmDiscardChanges() override;
    std::optional<std::filesystem::path> AskMusicFolder() override;
    std::vector<std::filesystem::path> AskMusicFiles() override;
    bool AskReplacePlayList() override;
    void ShowImportWarnings(std::span<const std::string> warnings) override;
    void ShowMessage(std::string_view text) override;
    bool AskYesNo(const QString& question) override;
    void ShowText(const QString& text) override;
};

// The save-file dialog of a Save, set up and not yet run: save mode, one filter for text files,
// the suffix "txt" added to a name typed without one, a question before a file is replaced.
ModalDialog<QFileDialog> MakeSaveFileDialog(QWidget* owner);

// The file dialogs of drafts, set up and not yet run: one filter for drafts, the suffix "json"
// added to a name typed without one; saving asks before a file is replaced, opening takes only a
// file that exists.
ModalDialog<QFileDialog> MakeDraftSaveDialog(QWidget* owner);
ModalDialog<QFileDialog> MakeDraftOpenDialog(QWidget* owner);

// The question before changes are let go: Discard, or Cancel (the default, and Escape).
ModalDialog<QMessageBox> MakeDiscardChangesBox(QWidget* owner);

// A message of the program: the warning icon, a single OK button, the program's name as title.
ModalDialog<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text);
