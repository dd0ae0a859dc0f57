#pragma once

#include "dialogs/DialogBuilder.h"
#include "post/ExportCommand.h"
#include "release/ControlIds.h"
#include "release/ExportOptions.h"

#include <filesystem>
#include <functional>
#include <map>
#include <QObject>

class CBiographyList;
class PasteCutWatch;
class PreviewWindow;
class QAction;
class QDialog;
class QFileSystemWatcher;
class QPushButton;
class QTimer;

// The release form's Preview command: the "Preview" button beside the template's controls, the
// action for the form's context menu, and the window they open. The window shows what a Save
// would write from the fields' current texts, and refreshes as they, the options, the settings
// file or the biography list change. It reads the form and never writes to it.
class FormPreview final : public QObject
{
    Q_OBJECT

public:
    // Typing waits this long for a pause before the posts are built again.
    static constexpr int kTypingPauseMs = 250;

    FormPreview(QDialog& form, const DialogControls& controls,
                const std::filesystem::path& programDirectory, const CBiographyList& biographyList,
                std::function<ExportOptions()> readOptions);

    // Shows the window with both posts built now; brings it to the front when it is open.
    void Open();

    QAction& action() const { return *action_; }
    // Null until the first Open.
    PreviewWindow* window() const { return window_; }

private:
    void WatchTheForm();
    void WatchTheSettingsFile();
    void WatchTheSettingsFileItself();
    void PlaceBesideTheForm();
    void RefreshIfShown();
    void Refresh();

    QDialog& form_;
    const DialogControls& controls_;
    const std::filesystem::path& programDirectory_;
    const CBiographyList& biographyList_;
    std::function<ExportOptions()> readOptions_;
    QPushButton* button_;
    QAction* action_;
    QTimer* pauseTimer_; // typing and settings file writes: waits for a pause
    QTimer* soonTimer_;  // option clicks: once the click's handlers have run
    PreviewWindow* window_ = nullptr;
    QFileSystemWatcher* settingsWatcher_ = nullptr;
    std::map<ControlId, const PasteCutWatch*> pasteCuts_; // the edits with an input limit
};
