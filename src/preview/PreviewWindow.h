#pragma once

#include "post/ExportCommand.h"
#include "preview/PostWarnings.h"

#include <array>
#include <QWidget>
#include <vector>

class PreviewSiteTab;
class QLabel;
class QListWidget;
class QTabWidget;

// The Preview window: one tab per site with the post a Save would write now, and under the tabs
// the warnings about the texts as they stand. It only shows what it is given.
class PreviewWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(QWidget* owner);

    void ShowPost(Site site, const ComposedPost& composed);
    void ShowWarnings(const std::vector<PostWarning>& warnings);
    // Names the settings file the form reads, so the user sees which file that is.
    void ShowSettingsFile(const QString& path, bool found);

    PreviewSiteTab& tab(Site site) const;

private:
    QTabWidget* tabs_;
    std::array<PreviewSiteTab*, kSites.size()> siteTabs_{}; // in the order of kSites
    QLabel* warningsHeading_;
    QListWidget* warnings_;
    QLabel* settingsFile_;
    std::vector<PostWarning> shownWarnings_;
    bool warningsShown_ = false;
};
