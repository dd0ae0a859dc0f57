/*
 * Reads music files on a worker thread and fills the form with what was found, back on the GUI
 * thread. Commands and drops all end in Start(), which opens the progress dialog and starts the
 * thread. Progress comes back as queued calls; OnReadDone() takes down the dialog, fills the form
 * unless the read was cancelled, and emits finished() last. worker_ doubles as the busy flag, and
 * result_ belongs to the thread until it has ended.
 */
#include "ui/FormMusicImport.h"

#include "music/MusicReaderModule.h"
#include "release/ReleaseFields.h"
#include "settings/SettingsFile.h"
#include "ui/MusicDropWatch.h"

#include <array>
#include <QLineEdit>
#include <QPlainTextEdit>

FormMusicImport::FormMusicImport(QWidget& form, const DialogControls& controls,
                                 const std::filesystem::path& programDirectory,
                                 FormPrompts& prompts, EnterDocument enter)
    : QObject(&form), form_(form), controls_(controls), programDirectory_(programDirectory),
      prompts_(prompts), enter_(std::move(enter)),
      folderAction_(new QAction(QStringLiteral("Import from Music Files..."), this)),
      filesAction_(new QAction(QStringLiteral("Import from a CUE Sheet or Music Files..."), this))
{
    folderAction_->setObjectName(QStringLiteral("importFolderAction"));
    filesAction_->setObjectName(QStringLiteral("importFilesAction"));
    connect(folderAction_, &QAction::triggered, this, &FormMusicImport::OnFolderCommand);
    connect(filesAction_, &QAction::triggered, this, &FormMusicImport::OnFilesCommand);
    WatchMusicDrops(form_,
                    [this](std::vector<std::filesystem::path> paths) { Start(std::move(paths)); });
}

// The thread uses this object's members, so it is asked to stop and waited for before they are
// destroyed. The wait lasts until the reader returns.
FormMusicImport::~FormMusicImport()
{
    if (worker_ != nullptr) {
        stop_.request_stop();
        worker_->wait();
    }
}

void FormMusicImport::OnFolderCommand()
{
    if (const std::optional<std::filesystem::path> folder = prompts_.AskMusicFolder()) {
        Start({*folder});
    }
}

void FormMusicImport::OnFilesCommand()
{
    std::vector<std::filesystem::path> files = prompts_.AskMusicFiles();
    if (!files.empty()) {
        Start(std::move(files));
    }
}

void FormMusicImport::Start(std::vector<std::filesystem::path> paths)
{
    if (worker_ != nullptr || paths.empty()) {
        return;
    }
    std::string error;
    const MusicReaderModule* reader = LoadMusicReaderModule(error);
    if (reader == nullptr) {
        const std::array<std::string, 1> warning{"The music reader can't be loaded: " + error};
        prompts_.ShowImportWarnings(warning);
        // Emitted here too, so a listener waiting for the end of an import also hears of one that
        // never began reading.
        Q_EMIT finished();
        return;
    }
    folderAction_->setEnabled(false);
    filesAction_->setEnabled(false);
    // A stop request can't be taken back, so each read gets a new source; with the old one, a past
    // cancel would stop it at once.
    stop_ = std::stop_source();
    result_.reset();

    // With 0 as both minimum and maximum the bar shows just that work goes on, until the first
    // progress call brings a total.
    progress_ = new QProgressDialog(QStringLiteral("Reading the music files..."),
                                    QStringLiteral("Cancel"), 0, 0, &form_);
    progress_->setObjectName(QStringLiteral("importProgressDialog"));
    progress_->setWindowModality(Qt::WindowModal);
    // Otherwise the dialog would reset and hide itself on reaching the maximum, though the read
    // may still be running.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(kProgressDelayMs);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] { stop_.request_stop(); });

    const ImportOptions options = ReadImportOptions(programDirectory_ / kSettingsFileName);
    worker_ = QThread::create([this, reader, paths = std::move(paths), options,
                               stop = stop_.get_token()] {
        result_ =
            reader->importMusic(paths, options, stop, [this](std::size_t done, std::size_t total) {
                // Called while the worker reads; widgets may be touched on the GUI thread alone,
                // so the numbers are queued to it.
                QMetaObject::invokeMethod(
                    this, [this, done, total] { OnProgress(done, total); }, Qt::QueuedConnection);
            });
    });
    connect(worker_, &QThread::finished, this, &FormMusicImport::OnReadDone);
    worker_->start();
}

void FormMusicImport::OnProgress(std::size_t done, std::size_t total)
{
    if (progress_ != nullptr && !stop_.stop_requested()) {
        progress_->setMaximum(static_cast<int>(total));
        progress_->setValue(static_cast<int>(done));
    }
}

void FormMusicImport::OnReadDone()
{
    worker_->deleteLater();
    // Cleared before finished() is emitted, so that a listener may call Start() again.
    worker_ = nullptr;
    if (progress_ != nullptr && progress_->wasCanceled()) {
        stop_.request_stop();
    }
    delete progress_.data();
    folderAction_->setEnabled(true);
    filesAction_->setEnabled(true);
    // A cancel counts even when the read had already ended: the user asked for the form as it was.
    if (!stop_.stop_requested() && result_) {
        Fill(*result_);
    }
    result_.reset();
    Q_EMIT finished();
}

void FormMusicImport::Fill(const ImportedRelease& release)
{
    // A read without tracks leaves the form alone but still shows its warnings.
    if (release.trackCount > 0) {
        ReleaseDocument document;
        SetPlayList(release, document);
        SetEmptyFields(release, document);
        enter_(document);
    }
    if (!release.warnings.empty()) {
        prompts_.ShowImportWarnings(release.warnings);
    }
}

// A Play List that holds text is replaced only when the user agrees.
void FormMusicImport::SetPlayList(const ImportedRelease& release, ReleaseDocument& document)
{
    constexpr std::size_t kTrackList = FieldIndex(kMultiLineFields, "trackList");
    const auto& box =
        controls_.Get<QPlainTextEdit>(static_cast<int>(kMultiLineFields[kTrackList].control));
    // The question comes up only when the box holds more than white space. On No the box stays
    // unset in the document and so keeps its text, while empty fields are still filled.
    if (box.toPlainText().trimmed().isEmpty() || prompts_.AskReplacePlayList()) {
        document.boxes[kTrackList] = release.trackList;
    }
}

// Only fields still empty take a value, so nothing typed is overwritten.
void FormMusicImport::SetEmptyFields(const ImportedRelease& release, ReleaseDocument& document)
{
    for (std::size_t index = 0; index < kSingleLineFields.size(); ++index) {
        const SingleLineField& field = kSingleLineFields[index];
        // The same index serves kSingleLineFields and document.fields, so their orders must agree.
        const std::string* text = release.Field(field.name);
        if (text != nullptr &&
            controls_.Get<QLineEdit>(static_cast<int>(field.control)).text().trimmed().isEmpty()) {
            document.fields[index] = *text;
        }
    }
}
