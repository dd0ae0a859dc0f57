/*
 * Builds the main form from its dialog template, fills it with a fresh release's defaults and
 * connects its fields and commands. Text moves from a control into the record when the control
 * loses focus, or all at once when a document is entered. The two Saves hand that record to
 * RunExport and tell the drafts when a post was made. Radio pairs work the other way round:
 * radioPairs_ holds the truth and the radios only show it. The constructor's steps depend on each
 * other, since the menu needs both the drafts and the About action.
 */
#include "ui/ReleaseFormDlg.h"

#include "dialogs/BuiltInTemplates.h"
#include "dialogs/DialogTextEdit.h"
#include "dialogs/ProgramResources.h"
#include "format/RecoveryDrafts.h"
#include "io/OwnThread.h"
#include "io/UserStateFolder.h"
#include "release/CaptureReport.h"
#include "release/ExportOptions.h"
#include "release/ReleaseFields.h"
#include "settings/SettingsFile.h"
#include "ui/FocusLossWatch.h"
#include "ui/FormCapture.h"
#include "ui/FormControlTexts.h"
#include "ui/FormDocument.h"
#include "ui/FormDrafts.h"
#include "ui/WindowPlacement.h"
#include "ui/Windows1251QString.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A settings file this large is read on another thread while the window is built; a smaller one
// costs less to read than a thread to start, and is read at the first load, as is any where no
// thread can be started.
constexpr std::uintmax_t kPreloadFrom = std::uintmax_t{1} << 20;

std::future<std::optional<PreloadedReferences>>
StartPreload(const std::filesystem::path& programDirectory)
{
    std::error_code error;
    const std::uintmax_t size =
        std::filesystem::file_size(programDirectory / kSettingsFileName, error);
    // On an error file_size returns the largest value its type holds, which would pass the size
    // test, so the error is checked first. A file of 1,048,576 bytes is the smallest to get its
    // own thread; a deferred read runs inside get(), on the thread that calls it.
    const std::launch policy =
        !error && size >= kPreloadFrom ? kOwnThreadIfPossible : std::launch::deferred;
    // std::async stores its own copy of the path, so the thread does not depend on the caller's.
    return std::async(policy, PreloadBiographyList, programDirectory);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. The
// folder must come before the preload that reads from it, and the controls before the helpers that
// are handed them. The parameter may be moved from by then, so later initialisers use
// programDirectory_.
CReleaseFormDlg::CReleaseFormDlg(CBiographyList& biographyList, FormPrompts& prompts,
                                 std::filesystem::path programDirectory)
    : prompts_(prompts), biographyList_(biographyList),
      programDirectory_(programDirectory.empty() ? GetProgramDirectory()
                                                 : std::move(programDirectory)),
      preloaded_(StartPreload(programDirectory_)),
      controls_(BuildDialog(*this, LoadDialogTemplate(kTemplateId))),
      exportHost_(controls_, prompts_),
      biographyPanel_(controls_, biographyList_, programDirectory_, prompts_),
      preview_(*this, controls_, programDirectory_, biographyList_,
               [this] { return exportHost_.ReadExportOptions(); }),
      musicImport_(*this, controls_, programDirectory_, prompts_,
                   [this](const ReleaseDocument& document) { EnterDocument(document); })
{
    BindFieldCapture();
    BindCommands();
    OnInitDialog();
    // Made before BindMenu, whose actions connect to drafts_, and after OnInitDialog, so that the
    // drafts get a form already filled.
    drafts_ = new FormDrafts(*this, prompts_, RecoveryDrafts(UserStateFolder()));
    // Exit, Escape and the window's close button all end in reject, which emits finished, so one
    // connection covers them.
    connect(this, &QDialog::finished, drafts_, &FormDrafts::Closing);
    BindMenu();
    // Only installs a watcher; the size and place are worked out when the form is first shown.
    OpenCentredFittingTheScreen(*this);
}

void CReleaseFormDlg::EnterDocument(const ReleaseDocument& document)
{
    EnterFormDocument(controls_, document);
    // Text set from code moves no focus, so the captures bound in BindFieldCapture do not run; the
    // record is therefore read from the controls here and replaced whole.
    record_ = *CaptureRelease(FormControlTexts(controls_)).record;
}

void CReleaseFormDlg::OnInitDialog()
{
    AddAboutCommand();
    setWindowIcon(ProgramIcon());
    SetDefaultCommand(controls_, kDefaultCommandButton);
    for (const SingleLineField& field : kSingleLineFields) {
        // A limit of 0 in the table leaves the edit at Qt's own maximum.
        if (field.inputLimit > 0) {
            Control<QLineEdit>(field.control).setMaxLength(field.inputLimit);
        }
    }
    record_.Clear();
    Control<QLineEdit>(ControlId::LinkTextEdit)
        .setText(Windows1251ToQString(ExportOptions::DefaultLinkText()));
    // A fresh form's options; the radio pairs show what the form keeps for them.
    const ExportOptions fresh;
    for (const ExportOptionField& option : kExportOptionFields) {
        if (!option.partnerRadio) {
            Control<QCheckBox>(option.control).setChecked(fresh.*option.flag);
        }
    }
    // The pairs must hold their values before UpdateRadioPairs copies them to the radios.
    radioPairs_ = fresh;
    UpdateRadioPairs();
    // Waits for the preload thread, or does the deferred read now. A future gives its result once,
    // so get() must not be called on it again.
    biographyPanel_.Reload(preloaded_.get());
    if (controls_.firstTabStop != nullptr) {
        controls_.firstTabStop->setFocus(Qt::OtherFocusReason);
    }
}

void CReleaseFormDlg::BindFieldCapture()
{
    for (const SingleLineField& field : kSingleLineFields) {
        auto& edit = Control<QLineEdit>(field.control);
        // The slot is a pointer to a member, applied to record_ when the focus leaves, so the
        // value lands in the record as it is then.
        WatchFocusLoss(edit,
                       [this, &edit, slot = field.slot] { CaptureLineEdit(edit, record_.*slot); });
    }
    for (const MultiLineField& field : kMultiLineFields) {
        auto& box = Control<DialogTextEdit>(field.control);
        // Here the table holds a function that picks the box's slots out of the record; it is
        // called anew at each capture.
        WatchFocusLoss(box,
                       [this, &box, slots = field.slots] { CaptureTextBox(box, slots(record_)); });
    }
}

void CReleaseFormDlg::BindCommands()
{
    connect(&controls_.Get<QPushButton>(kSaveLanternSquareButton), &QPushButton::clicked, this,
            &CReleaseFormDlg::OnOK);
    connect(&controls_.Get<QPushButton>(kSaveCorvidHallButton), &QPushButton::clicked, this,
            &CReleaseFormDlg::OnSaveCorvidHall);
    connect(&controls_.Get<QPushButton>(kExitButton), &QPushButton::clicked, this,
            &QDialog::reject);
    for (const ExportOptionField& option : kExportOptionFields) {
        if (option.partnerRadio) {
            // Both radios of a pair run the same handler with the same flag. The signal is clicked
            // because setChecked does not emit it; with toggled, UpdateRadioPairs would set off
            // further swaps.
            for (const ControlId radio : {option.control, *option.partnerRadio}) {
                connect(&Control<QRadioButton>(radio), &QRadioButton::clicked, this,
                        [this, member = option.flag] { OnRadioClicked(member); });
            }
        }
    }
}

// Windows puts this command on the system menu; a Qt window has no system menu of its own to
// extend, so the form's context menu holds it.
void CReleaseFormDlg::AddAboutCommand()
{
    const QString text = LoadResourceString(kAboutCommandStringId);
    // Without the text aboutAction_ stays null, and the menu then takes its entry for a separator.
    if (text.isEmpty()) {
        return;
    }
    aboutAction_ = new QAction(text, this);
    aboutAction_->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction_, &QAction::triggered, this, &CReleaseFormDlg::aboutRequested);
}

// Needs drafts_ to exist already, as it is the receiver of the connection.
QAction* CReleaseFormDlg::MakeAction(const char* objectName, const QString& text,
                                     void (FormDrafts::*run)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, drafts_, run);
    return action;
}

void CReleaseFormDlg::BindMenu()
{
    menu_ = {
        {MakeAction("newReleaseAction", QStringLiteral("&New Release"), &FormDrafts::NewRelease),
         QKeySequence(Qt::CTRL | Qt::Key_N)},
        {MakeAction("openDraftAction", QStringLiteral("&Open Draft..."), &FormDrafts::OpenDraft),
         QKeySequence(Qt::CTRL | Qt::Key_O)},
        {MakeAction("saveDraftAction", QStringLiteral("&Save Draft..."), &FormDrafts::SaveDraft),
         QKeySequence(Qt::CTRL | Qt::Key_S)},
        {MakeAction("reopenLastClosedAction", QStringLiteral("&Reopen Last Closed Release"),
                    &FormDrafts::ReopenLastClosed),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
        {nullptr, {}},
        {&musicImport_.folderAction(), QKeySequence(Qt::CTRL | Qt::Key_I)},
        {&musicImport_.filesAction(), {}},
        {nullptr, {}},
        {&preview_.action(), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {nullptr, {}},
        {aboutAction_, {}},
    };
    for (const MenuCommand& command : menu_) {
        if (command.action != nullptr) {
            command.action->setShortcut(command.shortcut);
            // Some platforms hide shortcuts in context menus unless an action asks for them.
            command.action->setShortcutVisibleInContextMenu(true);
            // On the form itself, so that the keys work while the menu is closed.
            addAction(command.action);
        }
    }
}

void CReleaseFormDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // A separator is held back until a command follows it, so none opens or closes the menu and
    // two in a row draw one line. Without an About action the last two entries are both null, and
    // the menu ends with the preview command.
    bool separate = false;
    for (const MenuCommand& command : menu_) {
        if (command.action == nullptr) {
            separate = !menu.isEmpty();
            continue;
        }
        if (separate) {
            menu.addSeparator();
            separate = false;
        }
        menu.addAction(command.action);
    }
    menu.exec(event->globalPos());
}

void CReleaseFormDlg::OnOK()
{
    // After a save that returns false the drafts are not told, so the form's changes do not count
    // as kept in a post.
    if (RunExport(Site::LanternSquare, record_, programDirectory_, biographyList_, exportHost_)) {
        drafts_->KeptInPost();
    }
}

void CReleaseFormDlg::OnSaveCorvidHall()
{
    if (RunExport(Site::CorvidHall, record_, programDirectory_, biographyList_, exportHost_)) {
        drafts_->KeptInPost();
    }
}

// A click on either radio of a pair swaps the pair, even on the radio already checked.
void CReleaseFormDlg::OnRadioClicked(bool ExportOptions::*member)
{
    // Qt has already moved the mark by its own rule when this runs; the flipped flag then
    // overrules it.
    radioPairs_.*member = !(radioPairs_.*member);
    UpdateRadioPairs();
}

void CReleaseFormDlg::UpdateRadioPairs()
{
    for (const ExportOptionField& option : kExportOptionFields) {
        if (option.partnerRadio) {
            // True checks the option's own radio, false its partner. Both calls are needed: in an
            // exclusive group Qt refuses to uncheck the checked radio, and checking the other one
            // is what clears it.
            const bool on = radioPairs_.*option.flag;
            Control<QRadioButton>(option.control).setChecked(on);
            Control<QRadioButton>(*option.partnerRadio).setChecked(!on);
        }
    }
}
