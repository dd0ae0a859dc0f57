/*
 * Tells whether the form holds unkept changes by comparing what it reads now with kept_, the
 * snapshot taken when a draft or post last kept it. New, open and reopen ask before such changes
 * are lost, then enter a document and set a new snapshot to compare with. Edits restart a
 * single-shot timer whose timeout writes the recovery draft, or removes it when the form matches a
 * snapshot that a file holds. Closing runs a pending write at once.
 */
#include "ui/FormDrafts.h"

#include "format/ReleaseDocumentCuts.h"
#include "format/ReleaseFileInput.h"
#include "io/FileCommit.h"
#include "io/Windows1251.h"
#include "io/WriteFailureMessage.h"
#include "ui/FormDocument.h"
#include "ui/ReleaseFormDlg.h"

#include <new>
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Ready-made text, shown without Message(), so that reporting exhausted memory builds no new
// string here. It is plain ASCII, which reads the same in UTF-8 and Windows-1251.
constexpr std::string_view kOutOfMemoryOnSave =
    "Not enough memory to save the draft; nothing was written";
constexpr std::string_view kOutOfMemoryOnOpen =
    "Not enough memory to open the draft; the form is as it was";

std::string Message(std::string_view utf8)
{
    return EncodeWindows1251(utf8).bytes;
}

std::string CutsMessage(const std::filesystem::path& path, const std::vector<std::string>& cuts)
{
    std::string text = "Not all of " + path.string() + " fits the form; it was cut:";
    for (const std::string& cut : cuts) {
        text += "\n" + cut;
    }
    return text;
}

} // namespace

FormDrafts::FormDrafts(CReleaseFormDlg& form, FormPrompts& prompts, RecoveryDrafts recovery)
    : QObject(&form), form_(form), prompts_(prompts), recovery_(std::move(recovery)),
      pauseTimer_(new QTimer(this)), caption_(form.windowTitle()),
      kept_(ReadFormDocument(form.controls()))
{
    recovery_.TakeOverLastRun();
    pauseTimer_->setSingleShot(true);
    pauseTimer_->setInterval(kTypingPauseMs);
    connect(pauseTimer_, &QTimer::timeout, this, &FormDrafts::UpdateRecoveryDraft);
    WatchTheForm();
}

void FormDrafts::WatchTheForm()
{
    const DialogControls& controls = form_.controls();
    // start() on a running timer begins the wait again: edits at 0 and 1000 ms lead to one write
    // at 2500 ms.
    const auto afterPause = [this] { pauseTimer_->start(); };
    for (const SingleLineField& field : kSingleLineFields) {
        connect(&controls.Get<QLineEdit>(static_cast<int>(field.control)), &QLineEdit::textChanged,
                this, afterPause);
    }
    connect(&controls.Get<QLineEdit>(static_cast<int>(ControlId::LinkTextEdit)),
            &QLineEdit::textChanged, this, afterPause);
    for (const MultiLineField& field : kMultiLineFields) {
        connect(&controls.Get<QPlainTextEdit>(static_cast<int>(field.control)),
                &QPlainTextEdit::textChanged, this, afterPause);
    }
    for (const ExportOptionField& option : kExportOptionFields) {
        connect(&controls.Get<QAbstractButton>(static_cast<int>(option.control)),
                &QAbstractButton::toggled, this, afterPause);
    }
}

bool FormDrafts::HoldsChanges() const
{
    return ReadFormDocument(form_.controls()) != kept_;
}

bool FormDrafts::MayReplaceTheForm()
{
    return !HoldsChanges() || prompts_.ConfirmDiscardChanges();
}

void FormDrafts::NewRelease()
{
    if (!MayReplaceTheForm()) {
        return;
    }
    // Entering the document can fire the change signals and start the timer; Kept() takes the
    // snapshot afterwards and stops it. With false, the recovery draft stays in place.
    form_.EnterDocument(FreshReleaseDocument());
    SetDraftPath(std::nullopt);
    Kept(false);
}

void FormDrafts::OpenDraft()
{
    if (!MayReplaceTheForm()) {
        return;
    }
    const std::optional<std::filesystem::path> path = prompts_.AskDraftOpenPath();
    // A failed or cancelled open leaves the path, title and snapshot alone. Kept() reads the form
    // back, so text as cut to fit counts as the kept state.
    if (path && Open(*path)) {
        SetDraftPath(*path);
        Kept(true);
    }
}

void FormDrafts::ReopenLastClosed()
{
    // Checked before the question about changes, so nobody is asked to give them up when there is
    // nothing to reopen. With an error code, exists() reports a failed lookup as false instead of
    // throwing.
    const std::filesystem::path path = recovery_.LastClosed();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) {
        prompts_.ShowMessage(Message("There is no closed release to reopen."));
        return;
    }
    if (!MayReplaceTheForm() || !Open(path)) {
        return;
    }
    // What was reopened is kept by no draft or post: it stays a change until one keeps it.
    SetDraftPath(std::nullopt);
    // Compared with a fresh release, the reopened one counts as changed, so the timer started
    // below writes it to the recovery draft even if nothing is typed.
    kept_ = FreshReleaseDocument();
    keptInFile_ = false;
    pauseTimer_->start();
}

bool FormDrafts::Open(const std::filesystem::path& path)
{
    // Read whole before the form is touched, so that a fault leaves the form as it was.
    std::optional<ReleaseDocument> document;
    std::vector<std::string> cuts;
    try {
        ReleaseDocumentResult loaded = LoadReleaseDocument(path);
        if (!loaded.document) {
            prompts_.ShowMessage(Message("The draft can't be opened: " + loaded.error));
            return false;
        }
        document = CompleteReleaseDocument(std::move(*loaded.document));
        cuts = CutToTheForm(*document);
    } catch (const std::bad_alloc&) {
        prompts_.ShowMessage(kOutOfMemoryOnOpen);
        return false;
    }
    form_.EnterDocument(*document);
    if (!cuts.empty()) {
        prompts_.ShowMessage(Message(CutsMessage(path, cuts)));
    }
    return true;
}

void FormDrafts::SaveDraft()
{
    // A known path is reused without asking. draftPath_ is set after a successful write, so when a
    // first save fails the next one asks again.
    std::optional<std::filesystem::path> path = draftPath_;
    if (!path) {
        path = prompts_.AskDraftSavePath();
    }
    if (!path) {
        return;
    }
    std::optional<std::string> reason;
    try {
        reason = CommitPrivateFile(*path, WriteReleaseDocument(ReadFormDocument(form_.controls())));
    } catch (const std::bad_alloc&) {
        prompts_.ShowMessage(kOutOfMemoryOnSave);
        return;
    }
    if (reason) {
        prompts_.ShowMessage(CantBeWrittenMessage(*path, *reason));
        return;
    }
    SetDraftPath(*path);
    Kept(true);
}

void FormDrafts::KeptInPost()
{
    // draftPath_ stays as it is: a later Save Draft still writes to the open draft, not to the
    // post.
    Kept(true);
}

void FormDrafts::Kept(bool inFile)
{
    // The snapshot must be set before the update, which compares the form with it: they match, so
    // a pending write is dropped and, with inFile, the recovery draft is removed.
    kept_ = ReadFormDocument(form_.controls());
    keptInFile_ = inFile;
    UpdateRecoveryDraft();
}

void FormDrafts::Closing()
{
    if (pauseTimer_->isActive()) {
        pauseTimer_->stop();
        UpdateRecoveryDraft();
    }
}

void FormDrafts::SetDraftPath(std::optional<std::filesystem::path> path)
{
    draftPath_ = std::move(path);
    form_.setWindowTitle(draftPath_ ? caption_ + QStringLiteral(" — ") +
                                          QFile::decodeName(draftPath_->filename().c_str())
                                    : caption_);
}

// A fresh form that nothing has changed keeps the last run's release where it is. Runs from a
// timer, so no fault may leave it.
void FormDrafts::UpdateRecoveryDraft()
{
    pauseTimer_->stop();
    std::optional<std::string> reason;
    try {
        const ReleaseDocument current = ReadFormDocument(form_.controls());
        if (current == kept_) {
            if (keptInFile_) {
                recovery_.Remove();
            }
            return;
        }
        reason = recovery_.Write(current);
    } catch (const std::bad_alloc&) {
        reason = Message("not enough memory");
    }
    if (!reason) {
        // A row of failures is reported once: fail, fail, succeed, fail shows two messages.
        // Otherwise each pause in typing could bring up another.
        recoveryFailed_ = false;
    } else if (!recoveryFailed_) {
        recoveryFailed_ = true;
        prompts_.ShowMessage(CantBeWrittenMessage(recovery_.Current(), *reason));
    }
}
