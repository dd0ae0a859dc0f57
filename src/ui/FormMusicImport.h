#pragma once

#include "dialogs/DialogBuilder.h"
#include "format/ReleaseDocument.h"
#include "music/MusicImport.h"
#include "ui/FormPrompts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <QAction>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <stop_token>
#include <vector>

// The form's import from music files: the two commands, drops of folders and files, the reading
// off the GUI thread with its progress dialog, and the filling of the form once it is done.
class FormMusicImport final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressDelayMs = 500;
    // Puts the values a document sets into the form as if typed, and captures them.
    using EnterDocument = std::function<void(const ReleaseDocument&)>;

    FormMusicImport(QWidget& form, const DialogControls& controls,
                    const std::filesystem::path& programDirectory, FormPrompts& prompts,
                    EnterDocument enter);
    ~FormMusicImport() override;
    FormMusicImport(const FormMusicImport&) = delete;
    FormMusicImport& operator=(const FormMusicImport&) = delete;

    // "Import from Music Files...": a folder.
    QAction& folderAction() { return *folderAction_; }
    // A CUE sheet or single files.
    QAction& filesAction() { return *filesAction_; }

    // Reads `paths` and fills the form when done, unless cancelled; ignored while a read runs.
    void Start(std::vector<std::filesystem::path> paths);
    bool running() const { return worker_ != nullptr; }

Q_SIGNALS:
    // After the form was filled, or left as it was after a cancel or a read that found nothing.
    void finished();

private:
    void OnFolderCommand();
    void OnFilesCommand();
    void OnProgress(std::size_t done, std::size_t total);
    void OnReadDone();
    void Fill(const ImportedRelease& release);
    void SetPlayList(const ImportedRelease& release, ReleaseDocument& document);
    void SetEmptyFields(const ImportedRelease& release, ReleaseDocument& document);

    QWidget& form_;
    const DialogControls& controls_;
    const std::filesystem::path& programDirectory_;
    FormPrompts& prompts_;
    EnterDocument enter_;
    QAction* folderAction_;
    QAction* filesAction_;
    QThread* worker_ = nullptr;
    QPointer<QProgressDialog> progress_;
    std::stop_source stop_;
    std::optional<ImportedRelease> result_; // written by the worker, read once it has finished
};
