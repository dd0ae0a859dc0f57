#include "preview/PreviewWindow.h"

#include "preview/PreviewSiteTab.h"
#include "ui/Windows1251QString.h"

#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialSize(900, 640);
constexpr int kWarningsStretch = 1;
constexpr int kTabsStretch = 4;

// "corvid-hall" gives "corvidHall", the start of the names of the tab's widgets.
QString ObjectPrefix(std::string_view commandLineName)
{
    QString prefix = QString::fromUtf8(commandLineName);
    for (qsizetype at = prefix.indexOf(u'-'); at >= 0; at = prefix.indexOf(u'-', at)) {
        prefix.remove(at, 1);
        if (at < prefix.size()) {
            prefix[at] = prefix.at(at).toUpper();
        }
    }
    return prefix;
}

} // namespace

// A window of its own that stays with the form: owned by it, so the form's modal run does not
// block it, and never modal itself.
PreviewWindow::PreviewWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), tabs_(new QTabWidget(this)), warningsHeading_(new QLabel(this)),
      warnings_(new QListWidget(this)), settingsFile_(new QLabel(this))
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(QStringLiteral("Preview"));
    // The user reads the preview while typing in the form, which keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Escape closes it, as it closes a dialog; the form and what it holds stay as they are.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    tabs_->setObjectName(QStringLiteral("previewTabWidget"));
    for (std::size_t k = 0; k < kSites.size(); ++k) {
        siteTabs_.at(k) = new PreviewSiteTab(ObjectPrefix(kSites.at(k).commandLineName));
        tabs_->addTab(siteTabs_.at(k), QString::fromUtf8(kSites.at(k).displayName));
    }
    warningsHeading_->setObjectName(QStringLiteral("warningsLabel"));
    warnings_->setObjectName(QStringLiteral("warningsListWidget"));
    warnings_->setSelectionMode(QAbstractItemView::NoSelection);
    settingsFile_->setObjectName(QStringLiteral("settingsFileLabel"));
    settingsFile_->setTextFormat(Qt::PlainText);
    settingsFile_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* below = new QWidget(this);
    auto* belowLayout = new QVBoxLayout(below);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    belowLayout->addWidget(warningsHeading_);
    belowLayout->addWidget(warnings_);
    belowLayout->addWidget(settingsFile_);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(tabs_);
    splitter->addWidget(below);
    splitter->setStretchFactor(0, kTabsStretch);
    splitter->setStretchFactor(1, kWarningsStretch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(kInitialSize);
    ShowWarnings({});
}

void PreviewWindow::ShowPost(Site site, const ComposedPost& composed)
{
    tab(site).Show(composed);
}

void PreviewWindow::ShowWarnings(const std::vector<PostWarning>& warnings)
{
    if (warningsShown_ && warnings == shownWarnings_) {
        return;
    }
    warningsShown_ = true;
    shownWarnings_ = warnings;
    warningsHeading_->setText(
        warnings.empty()
            ? QStringLiteral("No warnings")
            : QStringLiteral("Warnings (%1), none of which stops a Save:").arg(warnings.size()));
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    warnings_->clear();
    for (const PostWarning& warning : warnings) {
        warnings_->addItem(new QListWidgetItem(icon, Windows1251ToQString(warning.text)));
    }
}

void PreviewWindow::ShowSettingsFile(const QString& path, bool found)
{
    settingsFile_->setText(found ? QStringLiteral("Settings file: %1").arg(path)
                                 : QStringLiteral("Settings file: %1 (not found)").arg(path));
}

PreviewSiteTab& PreviewWindow::tab(Site site) const
{
    return *siteTabs_.at(SiteIndex(site));
}
