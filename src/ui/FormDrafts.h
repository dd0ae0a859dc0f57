#pragma once

#include "format/RecoveryDrafts.h"
#include "format/ReleaseDocument.h"
#include "ui/FormPrompts.h"

#include <filesystem>
#include <optional>
#include <QObject>
#include <QString>

class CReleaseFormDlg;
class QTimer;

// The release form's drafts: New Release, Open Draft, Save Draft and Reopen Last Closed Release,
// the title naming the open draft, and the recovery draft that keeps changes no draft or post
// keeps, written once typing pauses.
class FormDrafts final : public QObject
{
    Q_OBJECT

public:
    // Typing waits this long for a pause before the recovery draft is written.
    static constexpr int kTypingPauseMs = 1500;

    FormDrafts(CReleaseFormDlg& form, FormPrompts& prompts, RecoveryDrafts recovery);

    void NewRelease();
    void OpenDraft();
    void SaveDraft();
    void ReopenLastClosed();

    // The release as it stands was written as a post.
    void KeptInPost();
    // The form is closing: changes typed since the last pause go into the recovery draft now.
    void Closing();

    bool HoldsChanges() const;
    const std::optional<std::filesystem::path>& draftPath() const { return draftPath_; }

private:
    void WatchTheForm();
    bool MayReplaceTheForm();
    // Fills the form from the file as Open Draft does; false when it could not be read.
    bool Open(const std::filesystem::path& path);
    void Kept(bool inFile);
    void SetDraftPath(std::optional<std::filesystem::path> path);
    void UpdateRecoveryDraft();

    CReleaseFormDlg& form_;
    FormPrompts& prompts_;
    RecoveryDrafts recovery_;
    QTimer* pauseTimer_;
    QString caption_;
    ReleaseDocument kept_; // the form as a draft or post last kept it, or as it started
    bool keptInFile_ = false;
    bool recoveryFailed_ = false; // its message has been shown; quiet until a write succeeds
    std::optional<std::filesystem::path> draftPath_;
};
