#include "preview/FormPreview.h"

#include "dialogs/DialogUnits.h"
#include "preview/PostWarnings.h"
#include "preview/PreviewWindow.h"
#include "release/CaptureReport.h"
#include "release/ExportOptions.h"
#include "release/ReleaseFields.h"
#include "settings/SettingsFile.h"
#include "ui/FormControlTexts.h"
#include "ui/PasteCutWatch.h"
#include "ui/ReleaseFormDlg.h"
#include "ui/ScreenArea.h"
#include "ui/WindowPlacement.h"

#include <array>
#include <new>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr std::string_view kOutOfMemory = "Not enough memory to show the post";

// Free space between the password edit and the link text's label, level with "Save (Lantern
// Square))", so that no control of the template moves. Dialog units of the form's font.
constexpr int kButtonX = 174;
constexpr int kButtonY = 303;
constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 14;

constexpr std::array<int, 2> kSaveButtons = {CReleaseFormDlg::kSaveLanternSquareButton,
                                             CReleaseFormDlg::kSaveCorvidHallButton};

QString QtPath(const std::filesystem::path& path)
{
    return QDir::cleanPath(QString::fromStdU16String(path.u16string()));
}

} // namespace

FormPreview::FormPreview(QDialog& form, const DialogControls& controls,
                         const std::filesystem::path& programDirectory,
                         const CBiographyList& biographyList,
                         std::function<ExportOptions()> readOptions)
    : form_(form), controls_(controls), programDirectory_(programDirectory),
      biographyList_(biographyList), readOptions_(std::move(readOptions)),
      button_(new QPushButton(QStringLiteral("Preview"), &form)),
      action_(new QAction(QStringLiteral("&Preview"), this)), pauseTimer_(new QTimer(this)),
      soonTimer_(new QTimer(this))
{
    button_->setObjectName(QStringLiteral("previewPushButton"));
    button_->setGeometry(
        DialogUnits(form.font()).MapRect(kButtonX, kButtonY, kButtonWidth, kButtonHeight));
    // No tab stop, so Tab goes round the template's controls as before; and a click leaves the
    // keyboard in the field being typed.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoDefault(false);
    action_->setObjectName(QStringLiteral("previewAction"));
    connect(button_, &QPushButton::clicked, this, &FormPreview::Open);
    connect(action_, &QAction::triggered, this, &FormPreview::Open);

    pauseTimer_->setSingleShot(true);
    pauseTimer_->setInterval(kTypingPauseMs);
    soonTimer_->setSingleShot(true);
    soonTimer_->setInterval(0);
    connect(pauseTimer_, &QTimer::timeout, this, &FormPreview::RefreshIfShown);
    connect(soonTimer_, &QTimer::timeout, this, &FormPreview::RefreshIfShown);
    WatchTheForm();
}

void FormPreview::Open()
{
    if (window_ == nullptr) {
        window_ = new PreviewWindow(&form_);
        PlaceBesideTheForm();
        WatchTheSettingsFile();
    }
    Refresh();
    window_->show();
    window_->raise();
}

void FormPreview::WatchTheForm()
{
    const auto afterPause = [this] { pauseTimer_->start(); };
    const auto soon = [this] { soonTimer_->start(); };
    for (const SingleLineField& field : kSingleLineFields) {
        auto& edit = controls_.Get<QLineEdit>(static_cast<int>(field.control));
        connect(&edit, &QLineEdit::textChanged, this, afterPause);
        if (field.inputLimit > 0) {
            pasteCuts_.emplace(field.control, new PasteCutWatch(edit, afterPause));
        }
    }
    connect(&controls_.Get<QLineEdit>(static_cast<int>(ControlId::LinkTextEdit)),
            &QLineEdit::textChanged, this, afterPause);
    for (const MultiLineField& field : kMultiLineFields) {
        connect(&controls_.Get<QPlainTextEdit>(static_cast<int>(field.control)),
                &QPlainTextEdit::textChanged, this, afterPause);
    }
    // Every control whose state a Save reads, and the radios that change with their partners: a
    // radio click checks and unchecks several radios, and one refresh follows them all.
    const auto watchOption = [this, &soon](ControlId control) {
        connect(&controls_.Get<QAbstractButton>(static_cast<int>(control)),
                &QAbstractButton::toggled, this, soon);
    };
    for (const ExportOptionField& option : kExportOptionFields) {
        watchOption(option.control);
        if (option.partnerRadio) {
            watchOption(*option.partnerRadio);
        }
    }
    // The biography panel fills the list box whenever it reloads the list the Lantern Square
    // post links names from.
    const QAbstractItemModel& names =
        *controls_.Get<QAbstractItemView>(static_cast<int>(ControlId::BiographyListBox)).model();
    connect(&names, &QAbstractItemModel::rowsInserted, this, soon);
    connect(&names, &QAbstractItemModel::rowsRemoved, this, soon);
    connect(&names, &QAbstractItemModel::modelReset, this, soon);
}

// The folder tells of the file appearing, going and being replaced by a rename, the file itself
// of writes in place.
void FormPreview::WatchTheSettingsFile()
{
    if (programDirectory_.empty()) {
        return;
    }
    settingsWatcher_ = new QFileSystemWatcher(this);
    settingsWatcher_->addPath(QtPath(programDirectory_));
    WatchTheSettingsFileItself();
    const auto changed = [this] {
        WatchTheSettingsFileItself();
        pauseTimer_->start();
    };
    connect(settingsWatcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(settingsWatcher_, &QFileSystemWatcher::fileChanged, this, changed);
}

// A file replaced by a rename is a new file, which needs a watch of its own.
void FormPreview::WatchTheSettingsFileItself()
{
    const QString file = QtPath(programDirectory_ / kSettingsFileName);
    if (QFileInfo::exists(file) && !settingsWatcher_->files().contains(file)) {
        settingsWatcher_->addPath(file);
    }
}

// Beside the form and as tall, where the screen has room; over the side of the form away from
// the Save buttons otherwise.
void FormPreview::PlaceBesideTheForm()
{
    QRect saveButtons;
    for (const int button : kSaveButtons) {
        const auto& save = controls_.Get<QPushButton>(button);
        saveButtons |= QRect(save.mapToGlobal(QPoint(0, 0)), save.size());
    }
    const QMargins margins = FrameMargins(*window_);
    const QRect form = form_.frameGeometry();
    const QSize wanted(window_->width() + margins.left() + margins.right(), form.height());
    const QRect frame = PlacedBeside(form, saveButtons, wanted, AvailableScreenArea(form_));
    window_->resize(frame.size().shrunkBy(margins));
    window_->move(frame.topLeft());
}

void FormPreview::RefreshIfShown()
{
    if (window_ != nullptr && window_->isVisible()) {
        Refresh();
    }
}

void FormPreview::Refresh()
{
    pauseTimer_->stop();
    soonTimer_->stop();
    try {
        const CapturedRelease captured =
            CaptureRelease(FormControlTexts(controls_, [this](ControlId id) {
                const auto found = pasteCuts_.find(id);
                return found == pasteCuts_.end() ? std::size_t{0} : found->second->CharactersCut();
            }));
        for (const SiteTraits& site : kSites) {
            window_->ShowPost(site.site, ComposePost(site.site, *captured.record, programDirectory_,
                                                     biographyList_, readOptions_));
        }
        const SettingsState settings = ReadSettingsState(programDirectory_);
        window_->ShowWarnings(ComputeWarnings(captured, readOptions_(), settings));
        window_->ShowSettingsFile(QtPath(programDirectory_ / kSettingsFileName),
                                  settings.fileFound);
    } catch (const std::bad_alloc&) {
        const ComposedPost failed{{}, ExportFailure{std::string(kOutOfMemory), std::nullopt}, {}};
        for (const SiteTraits& site : kSites) {
            window_->ShowPost(site.site, failed);
        }
    }
}
