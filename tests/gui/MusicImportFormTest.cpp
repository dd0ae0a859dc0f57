/*
 * Runs music imports on a live form and checks what reaches its fields, its record, its prompts
 * and the preview. Each test builds its own form beside a folder of two tagged tracks, with the
 * answer to the folder question already set, so no test depends on another. The end of an import
 * is told by a signal, so each one is started through Import, which waits for that signal before
 * the results are compared.
 */
#include "FormTestSupport.h"
#include "io/Windows1251.h"
#include "music/MusicFixtures.h"
#include "preview/PreviewSiteTab.h"
#include "preview/PreviewWindow.h"
#include "release/ControlIds.h"
#include "settings/BiographyList.h"
#include "ui/ReleaseFormDlg.h"

#include <memory>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

const QString kPlayList = QStringLiteral("01. Gloria's Step - 0:01\n02. Solar - 0:01");

// A form started in a fresh working folder beside a folder of two tagged FLAC tracks.
class ImportingForm : public StartedForm
{
public:
    ImportingForm()
    {
        music.Add("silence.flac", "Sunday/1.flac", AlbumTrack("1", "Gloria's Step"));
        music.Add("silence.flac", "Sunday/2.flac", AlbumTrack("2", "Solar"));
        prompts.musicFolder = music.Path() / "Sunday";
    }

    QString Text(ControlId id) const { return Control<QLineEdit>(id).text(); }
    QString PlayList() const
    {
        return Control<QPlainTextEdit>(ControlId::TrackListBox).toPlainText();
    }

    // Runs one import to its end, started by `start`.
    template <typename Start> bool Import(Start start)
    {
        // The spy has to listen before start() runs, since an import that finishes inside it would
        // otherwise be missed. The count catches that case; if it is still 0, wait() runs the
        // event loop for up to 20 seconds and returns false when no signal came.
        QSignalSpy done(&form->musicImport(), &FormMusicImport::finished);
        start();
        return done.count() == 1 || done.wait(20000);
    }
    bool ImportWithShortcut()
    {
        return Import([this] { QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier); });
    }

    MusicFolder music;
};

} // namespace

class MusicImportFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortcutFillsTheEmptyFormAsIfTyped();
    void typedFieldsAreKept();
    void aPlayListWithTextIsReplacedOnlyWhenTheUserSaysSo();
    void cancelLeavesTheFormAsItWas();
    void warningsComeInOneMessage();
    void theCharactersWindows1251LacksReachThePreviewsWarnings();
    void droppedFilesAreImportedNotTyped();
    void contextMenuOffersBothImports();
};

void MusicImportFormTest::shortcutFillsTheEmptyFormAsIfTyped()
{
    ImportingForm form;
    QVERIFY(form.active);
    QVERIFY(form.ImportWithShortcut());

    QCOMPARE(form.prompts.musicQuestions, 1);
    QCOMPARE(form.PlayList(), kPlayList);
    QCOMPARE(form.Text(ControlId::AlbumTitleEdit),
             QStringLiteral("Bill Evans Trio - Sunday at the Village Vanguard (1961) [FLAC]"));
    QCOMPARE(form.Text(ControlId::ArtistEdit), QStringLiteral("Bill Evans Trio"));
    QCOMPARE(form.Text(ControlId::AlbumNameEdit), QStringLiteral("Sunday at the Village Vanguard"));
    QCOMPARE(form.Text(ControlId::IssueDateEdit), QStringLiteral("1961"));
    QCOMPARE(form.Text(ControlId::RecDateEdit), QString());
    QCOMPARE(form.Text(ControlId::LabelEdit), QStringLiteral("Riverside"));
    QCOMPARE(form.Text(ControlId::FormatEdit), QStringLiteral("FLAC (tracks), 16 bit / 44.1 kHz"));
    // The test tracks are so small that their size comes out as 0 in whole megabytes.
    QCOMPARE(form.Text(ControlId::ArchiveSizeEdit), QStringLiteral("0 MB"));
    QCOMPARE(form.Text(ControlId::CoverUrlEdit), QString());

    // Captured at once, as if each had been typed and left.
    const ReleaseRecord& record = form.form->record();
    QCOMPARE(record.artist.Text(), std::string_view("Bill Evans Trio"));
    QCOMPARE(record.format.Text(), std::string_view("FLAC (tracks), 16 bit / 44.1 kHz"));
    QCOMPARE(record.trackList[1].Text(), std::string_view("02. Solar - 0:01"));
    QVERIFY(record.trackList[2].IsEmpty());
    QVERIFY(form.prompts.importWarnings.empty());
    QCOMPARE(form.prompts.replaceQuestions, 0);
}

void MusicImportFormTest::typedFieldsAreKept()
{
    ImportingForm form;
    QVERIFY(form.active);
    auto& artist = form.Control<QLineEdit>(ControlId::ArtistEdit);
    artist.setFocus(Qt::MouseFocusReason);
    TypeText(artist, QStringLiteral("Bill Evans"));
    // The artist field still has the focus when the shortcut arrives, so this also covers text in
    // a field that has not been left yet.
    QVERIFY(form.ImportWithShortcut());

    // The tags say Bill Evans Trio, so an overwritten field would show here.
    QCOMPARE(form.Text(ControlId::ArtistEdit), QStringLiteral("Bill Evans"));
    QCOMPARE(form.Text(ControlId::LabelEdit), QStringLiteral("Riverside"));
    QCOMPARE(form.PlayList(), kPlayList);
}

void MusicImportFormTest::aPlayListWithTextIsReplacedOnlyWhenTheUserSaysSo()
{
    ImportingForm form;
    QVERIFY(form.active);
    auto& box = form.Control<QPlainTextEdit>(ControlId::TrackListBox);
    box.setFocus(Qt::MouseFocusReason);
    TypeText(box, QStringLiteral("typed by hand"));

    form.prompts.replacePlayList = false;
    // A No concerns the play list alone: the import still runs to its end and fills the empty
    // fields.
    QVERIFY(form.ImportWithShortcut());
    QCOMPARE(form.prompts.replaceQuestions, 1);
    QCOMPARE(form.PlayList(), QStringLiteral("typed by hand"));
    // The empty fields still take what the files give.
    QCOMPARE(form.Text(ControlId::LabelEdit), QStringLiteral("Riverside"));

    form.prompts.replacePlayList = true;
    QVERIFY(form.ImportWithShortcut());
    QCOMPARE(form.prompts.replaceQuestions, 2);
    QCOMPARE(form.PlayList(), kPlayList);
    QCOMPARE(form.form->record().trackList[0].Text(), std::string_view("01. Gloria's Step - 0:01"));
}

void MusicImportFormTest::cancelLeavesTheFormAsItWas()
{
    ImportingForm form;
    QVERIFY(form.active);
    QVERIFY(form.Import([&] {
        // Started directly, without the folder question. The progress dialog has to exist as soon
        // as Start returns, or there would be nothing to cancel.
        form.form->musicImport().Start({form.music.Path() / "Sunday"});
        auto* progress =
            form.form->findChild<QProgressDialog*>(QStringLiteral("importProgressDialog"));
        // A failing QVERIFY in here returns from the lambda only; Import still waits for the
        // signal, and the test goes on from there.
        QVERIFY(progress != nullptr);
        progress->cancel();
    }));
    // A cancelled import also emits finished, which is why Import returned true, yet neither the
    // boxes nor the record may have taken anything.
    QCOMPARE(form.PlayList(), QString());
    QCOMPARE(form.Text(ControlId::ArtistEdit), QString());
    QVERIFY(form.form->record().trackList[0].IsEmpty());
    QVERIFY(form.form->record().artist.IsEmpty());
    QVERIFY(form.prompts.importWarnings.empty());
    QVERIFY(form.form->findChild<QProgressDialog*>() == nullptr);
    // The commands work again.
    QVERIFY(form.ImportWithShortcut());
    QCOMPARE(form.PlayList(), kPlayList);
}

void MusicImportFormTest::warningsComeInOneMessage()
{
    ImportingForm form;
    QVERIFY(form.active);
    form.music.Write("Sunday/bad1.flac", "not audio");
    form.music.Write("Sunday/bad2.mp3", std::string(64, '\0'));
    QVERIFY(form.ImportWithShortcut());
    // The outer list counts messages, the inner one warnings: both bad files must share one
    // message.
    QCOMPARE(form.prompts.importWarnings.size(), std::size_t{1});
    QCOMPARE(form.prompts.importWarnings.front().size(), std::size_t{2});
    // Import warnings have a prompt of their own and do not pass through ShowMessage or ShowText,
    // the two that fill this list.
    QVERIFY(form.prompts.messages.empty());
    QCOMPARE(form.PlayList(), kPlayList);
}

void MusicImportFormTest::theCharactersWindows1251LacksReachThePreviewsWarnings()
{
    ImportingForm form;
    QVERIFY(form.active);
    form.music.Add("silence.flac", "Sunday/3.flac", AlbumTrack("3", "Ōsaka"));
    // Opened before the import, so that the preview is already there when the imported text
    // arrives.
    form.form->preview().Open();
    QVERIFY(form.ImportWithShortcut());

    // The box holds the text as the tags give it, and the record what Windows-1251 can hold.
    QVERIFY(form.PlayList().endsWith(QStringLiteral("03. Ōsaka - 0:01")));
    // Ō has no place in Windows-1251 and is stored as a question mark, while the box keeps it.
    QCOMPARE(form.form->record().trackList[2].Text(), std::string_view("03. ?saka - 0:01"));
    QCOMPARE(form.prompts.importWarnings.size(), std::size_t{1});
    const auto& warnings = *form.form->preview().window()->findChild<QListWidget*>(
        QStringLiteral("warningsListWidget"));
    // The preview may catch up only after the import has ended, so its list is polled for up to 5
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        !warnings.findItems(QStringLiteral("Windows-1251 cannot hold"), Qt::MatchContains)
             .isEmpty(),
        5000);
}

void MusicImportFormTest::droppedFilesAreImportedNotTyped()
{
    ImportingForm form;
    QVERIFY(form.active);
    auto& artist = form.Control<QLineEdit>(ControlId::ArtistEdit);
    QMimeData mime;
    mime.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString((form.music.Path() / "Sunday").string()))});
    // The drop also carries text, which a line edit would insert by itself; the checks after the
    // import show that the files win.
    mime.setText(QStringLiteral("file:///somewhere"));
    const QPoint at = artist.rect().center();
    QVERIFY(form.Import([&] {
        // Sent to the artist field and not to the form, since a real drop lands on the widget
        // under the pointer. The enter event comes first because a drop follows only where it was
        // accepted.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&artist, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&artist, &drop);
        QVERIFY(drop.isAccepted());
    }));
    QCOMPARE(form.Text(ControlId::ArtistEdit), QStringLiteral("Bill Evans Trio"));
    QCOMPARE(form.PlayList(), kPlayList);
    QCOMPARE(form.prompts.musicQuestions, 0);

    // Text dragged from elsewhere is still typed as before.
    QMimeData text;
    text.setText(QStringLiteral("dragged"));
    QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form.Control<QLineEdit>(ControlId::FromEdit), &enter);
    QVERIFY(enter.isAccepted());
}

void MusicImportFormTest::contextMenuOffersBothImports()
{
    ImportingForm form;
    QVERIFY(form.active);
    const std::string sheet =
        "PERFORMER \"Bill Evans Trio\"\nTITLE \"Live\"\nFILE \"image.flac\" WAVE\n"
        "  TRACK 01 AUDIO\n    TITLE \"One\"\n    INDEX 01 00:00:00\n"
        "  TRACK 02 AUDIO\n    TITLE \"Two\"\n    INDEX 01 01:00:00\n";
    form.music.Add("image-24-96.flac", "Image/image.flac");
    // Only the sheet is handed over; its FILE line names the image lying in the same folder.
    form.prompts.musicFiles = {form.music.Write("Image/image.cue", sheet)};

    QVERIFY(form.Import([&] {
        // Must exist before the right click is sent, because sendEvent does not return until the
        // menu has closed. The chooser's timer does its work inside the menu's loop.
        const PopupMenuChooser chooser(QStringLiteral("Import from a CUE Sheet or Music Files..."));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     form.form->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form.form.get(), &rightClick);
        QVERIFY(chooser.entries.contains(QStringLiteral("Import from Music Files...")));
    }));
    // The second track starts at one minute, so the first lasts 1:00. The second runs to the end
    // of the image, which is 3:20 long, and 3:20 less 1:00 leaves 2:20.
    QCOMPARE(form.PlayList(), QStringLiteral("01. One - 1:00\n02. Two - 2:20"));
    QCOMPARE(form.Text(ControlId::FormatEdit),
             QStringLiteral("FLAC (image + .cue), 24 bit / 96 kHz"));
}

QTEST_MAIN(MusicImportFormTest)
#include "MusicImportFormTest.moc"
