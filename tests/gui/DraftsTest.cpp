/*
 * Drives a shown release form through the life of a draft: saving, opening, starting anew, and
 * getting back what was typed before the form closed or its process was killed. Each test points
 * XDG_STATE_HOME at a temporary folder before it starts a form, because recovery files go there.
 * Questions to the user are answered from values set in prompts beforehand, and prompts also
 * counts the questions and collects the messages. Outcomes are compared in three places: the
 * document read from the widgets, the record the form has captured, and the bytes on disk.
 */
#include "format/ReleaseDocument.h"
#include "FormTestSupport.h"
#include "io/Windows1251.h"
#include "release/ReleaseFields.h"
#include "settings/BiographyList.h"
#include "ui/FormDocument.h"
#include "ui/FormDrafts.h"
#include "ui/ReleaseFormDlg.h"

#include <csignal>
#include <fstream>
#include <memory>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kExamples = QStringLiteral(SLEEVESCRIBE_EXAMPLES);

QString ExampleRelease()
{
    return kExamples + QStringLiteral("/release.json");
}

QString ExampleSettings()
{
    return kExamples + QStringLiteral("/Sleevescribe.ini");
}

// Throws when the file cannot be opened. Text that is not a JSON object gives an empty object
// instead, as QJsonDocument does.
QJsonObject ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete on return.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

unsigned Mode(const std::filesystem::path& path)
{
    struct stat status
    {};
    // The mask drops the file type bits. A path that cannot be examined gives 0, which no expected
    // mode here equals, so a missing file fails the comparison.
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777U : 0;
}

// A state folder of the test's own; the forms started while it lives keep their recovery there.
class StateFolder
{
public:
    // folder_ is already constructed when the body runs, so its path exists. The variable is not
    // restored afterwards and goes on naming a removed folder, so a test has to make its own
    // StateFolder before its first form. Declared in that order, the form is also destroyed before
    // the folder.
    StateFolder() { qputenv("XDG_STATE_HOME", folder_.path().toUtf8()); }
    std::filesystem::path Recovery() const { return Path() / "recovery.json"; }
    std::filesystem::path LastClosed() const { return Path() / "last-closed.json"; }
    // Names the program's subfolder but does not create it. That is left to the form, whose choice
    // of mode is tested, and one test puts a plain file in its place.
    std::filesystem::path Path() const
    {
        return std::filesystem::path(folder_.path().toStdString()) / "sleevescribe";
    }

private:
    QTemporaryDir folder_;
};

// A release form started in a fresh working folder with the example settings, shown and active.
class Form : public StartedForm
{
public:
    Form() : StartedForm(ExampleSettings()) {}

    // Reads the widgets as they are now. The form's record can lag behind, since a field enters it
    // when the focus leaves that field.
    ReleaseDocument Document() const { return ReadFormDocument(form->controls()); }
    FormDrafts& drafts() const { return form->drafts(); }

    // The bytes a Save for the site writes, or nothing with the messages it showed.
    std::optional<std::string> SavePost(int button, const char* name)
    {
        // The path is set before the click because the Save asks for it while the click is
        // handled. Use a new name for each call: with an old one, a Save that wrote nothing would
        // return the earlier bytes.
        const auto path = folder.Path(QString::fromLatin1(name));
        prompts.savePath = path;
        Click(button);
        return ReadFileBytes(path);
    }
};

} // namespace

class DraftsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draftRoundTripGivesTheSameFormAndPosts();
    void draftRendersAsTheFormSaves_data();
    void draftRendersAsTheFormSaves();
    void secondSaveGoesToTheSameDraftWithoutAsking();
    void aDraftThatCannotBeWrittenSaysWhyAndNamesNoDraft();
    void badDraftsLeaveTheFormAsItWas_data();
    void badDraftsLeaveTheFormAsItWas();
    void aReleaseFileBeyondTheFormOpensCutWithOneMessage();
    void changesAreNotDroppedWithoutAsking();
    void newReleaseGivesAFreshForm();
    void recoveryDraftFollowsTypingAndIsReopenedAfterEscape();
    void recoveryDraftSurvivesAKill();
    void nothingKeptLeavesNoRecoveryDraft();
    void reopenWithNothingClosedSaysSo();
    void aRecoveryDraftThatCannotBeWrittenIsReportedOnce();
};

void DraftsTest::draftRoundTripGivesTheSameFormAndPosts()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    EnterReleaseFile(*f.form, ReadJson(ExampleRelease()));
    const ReleaseDocument typed = f.Document();
    const auto lantern = f.SavePost(CReleaseFormDlg::kSaveLanternSquareButton, "lantern.txt");
    const auto corvid = f.SavePost(CReleaseFormDlg::kSaveCorvidHallButton, "corvid.txt");
    QVERIFY(lantern && corvid);
    // Each field is captured as the focus leaves it; the clicks on the Saves took the focus.
    const ReleaseRecord record = f.form->record();

    const auto draft = f.folder.Path(QStringLiteral("sunday-vanguard.json"));
    f.prompts.draftSavePath = draft;
    // This first save asks for a path and takes the one set above. The second save, at the end of
    // the test, must not ask again.
    f.drafts().SaveDraft();
    QVERIFY(f.prompts.messages.empty());
    QCOMPARE(Mode(draft), 0600U);
    QCOMPARE(f.form->windowTitle(),
             QStringLiteral("Создание текста новости — sunday-vanguard.json"));
    const auto written = ReadFileBytes(draft);
    QVERIFY(written.has_value());

    f.drafts().NewRelease();
    QVERIFY(f.Document() == FreshReleaseDocument());
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Создание текста новости"));
    // The draft on disk keeps everything typed, so starting anew has nothing to ask about.
    QCOMPARE(f.prompts.discardQuestions, 0);

    f.prompts.draftOpenPath = draft;
    f.drafts().OpenDraft();
    QVERIFY(f.prompts.messages.empty());
    QVERIFY(f.Document() == typed);
    QVERIFY(f.form->record() == record);
    // A new file name makes sure that these bytes come from the reopened draft and not from the
    // first save.
    QCOMPARE(f.SavePost(CReleaseFormDlg::kSaveLanternSquareButton, "lantern-2.txt"), lantern);
    QCOMPARE(f.SavePost(CReleaseFormDlg::kSaveCorvidHallButton, "corvid-2.txt"), corvid);

    // Saved again from the form, the opened draft is the same bytes.
    std::filesystem::remove(draft);
    // The file was removed first, so the bytes compared next must be newly written. The question
    // count stays at 1 because opening a draft also makes it the one that saves go to.
    f.drafts().SaveDraft();
    QCOMPARE(ReadFileBytes(draft), written);
    QCOMPARE(f.prompts.draftSaveQuestions, 1);
}

void DraftsTest::draftRendersAsTheFormSaves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("site");
    QTest::newRow("Lantern Square")
        << CReleaseFormDlg::kSaveLanternSquareButton << QStringLiteral("lantern-square");
    QTest::newRow("Corvid Hall") << CReleaseFormDlg::kSaveCorvidHallButton
                                 << QStringLiteral("corvid-hall");
}

void DraftsTest::draftRendersAsTheFormSaves()
{
    QFETCH(int, button);
    QFETCH(QString, site);
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    EnterReleaseFile(*f.form, ReadJson(ExampleRelease()));
    // The post written by the form is the reference. The renderer gets the draft and the same
    // settings, and must produce the identical bytes without a form.
    const auto post = f.SavePost(button, "post.txt");
    QVERIFY(post.has_value());
    const auto draft = f.folder.Path(QStringLiteral("draft.json"));
    f.prompts.draftSavePath = draft;
    f.drafts().SaveDraft();

    QProcess renderer;
    renderer.start(QStringLiteral(SLEEVESCRIBE_RENDER_PROGRAM),
                   {QStringLiteral("--site"), site, QStringLiteral("--settings"), ExampleSettings(),
                    QtPath(draft)});
    QVERIFY(renderer.waitForFinished(30000));
    // Checked before the exit code, so that a failing renderer has its own message shown in the
    // test log.
    QCOMPARE(renderer.readAllStandardError(), QByteArray());
    QCOMPARE(renderer.exitCode(), 0);
    QCOMPARE(renderer.readAllStandardOutput(), QByteArray::fromStdString(*post));
}

void DraftsTest::secondSaveGoesToTheSameDraftWithoutAsking()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    const auto draft = f.folder.Path(QStringLiteral("draft.json"));
    f.prompts.draftSavePath = draft;
    f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
    f.drafts().SaveDraft();
    // Enter adds to what the field holds: "Ann" and " Smith" make the "Ann Smith" looked for
    // below.
    f.Enter(ControlId::ArtistEdit, QStringLiteral(" Smith"));
    // With no path left to answer with, the second save can succeed only by using the draft it
    // already has.
    f.prompts.draftSavePath.reset();
    f.drafts().SaveDraft();

    QCOMPARE(f.prompts.draftSaveQuestions, 1);
    const auto written = ReadFileBytes(draft);
    QVERIFY(written.has_value());
    QVERIFY(written->find("\"artist\": \"Ann Smith\"") != std::string::npos);
    QVERIFY(!f.drafts().HoldsChanges());
}

void DraftsTest::aDraftThatCannotBeWrittenSaysWhyAndNamesNoDraft()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
    // The folder is not created, so opening the file for writing fails.
    const auto draft = f.folder.Path(QStringLiteral("missing-folder/draft.json"));
    f.prompts.draftSavePath = draft;
    f.drafts().SaveDraft();

    QCOMPARE(f.prompts.messages.size(), std::size_t{1});
    // Only the start is compared, because the system's own reason follows it.
    QVERIFY(
        f.prompts.messages[0].starts_with("The File " + draft.string() + " can't be written: "));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Создание текста новости"));
    // The failed save must not count as keeping the text, or it could later be dropped without a
    // question.
    QVERIFY(f.drafts().HoldsChanges());
}

void DraftsTest::badDraftsLeaveTheFormAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file is written, a special one is made
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error"); // the renderer's text after the path and ": "
    // The text is 11 characters long, so the parser meets its end at column 12.
    QTest::newRow("not JSON") << QByteArray("{\"artist\": ") << QString()
                              << QStringLiteral("not valid JSON: parse error at line 1, column "
                                                "12: syntax error while parsing value - "
                                                "unexpected end of input; expected '[', '{', or "
                                                "a literal");
    QTest::newRow("wrong type") << QByteArray(R"({"trackList": "01 A"})") << QString()
                                << QStringLiteral("field 'trackList' must be an array of strings");
    QTest::newRow("not a release") << QByteArray(R"({"genre": "jazz"})") << QString()
                                   << QStringLiteral("unknown field 'genre'");
    // The last three rows leave bytes and error empty: the test makes the special file itself and
    // builds the expected message from its path.
    QTest::newRow("folder") << QByteArray() << QStringLiteral("folder") << QString();
    QTest::newRow("100 MB") << QByteArray() << QStringLiteral("huge") << QString();
    QTest::newRow("unreadable") << QByteArray() << QStringLiteral("unreadable") << QString();
}

void DraftsTest::badDraftsLeaveTheFormAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    // Permission bits do not stop root, so the file would open and the expected message would not
    // come.
    if (kind == QStringLiteral("unreadable") && ::geteuid() == 0) {
        QSKIP("root reads any file");
    }
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
    const ReleaseDocument before = f.Document();
    const ReleaseRecord record = f.form->record();

    const auto path = f.folder.Path(QStringLiteral("bad.json"));
    std::string expected = "The draft can't be opened: ";
    if (kind == QStringLiteral("folder")) {
        std::filesystem::create_directory(path);
        expected += "can't read " + path.string() + ": it is a folder";
    } else if (kind == QStringLiteral("huge")) {
        std::ofstream(path).close();
        // Growing an empty file sets its length without writing the content. At 100,000,000 bytes
        // it is well past the limit of 16 MiB, which is 16,777,216.
        std::filesystem::resize_file(path, std::uintmax_t{100} * 1000 * 1000);
        expected += path.string() + " is larger than 16 MiB; it cannot be a release";
    } else if (kind == QStringLiteral("unreadable")) {
        WriteFile(path, "{}");
        std::filesystem::permissions(path, std::filesystem::perms::none);
        expected += "can't read " + path.string() + ": Permission denied";
    } else {
        WriteFile(path, bytes.toStdString());
        expected += path.string() + ": " + error.toStdString();
    }
    // The typed artist is a change that nothing keeps. Agreeing to drop it lets OpenDraft go on to
    // the file, so what stops it is the file itself.
    f.prompts.discardChanges = true;
    f.prompts.draftOpenPath = path;
    f.drafts().OpenDraft();

    // Comparing the whole list also proves that the failure is told once.
    QCOMPARE(f.prompts.messages, std::vector<std::string>{expected});
    QVERIFY(f.Document() == before);
    QVERIFY(f.form->record() == record);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Создание текста новости"));
    QVERIFY(!f.drafts().draftPath().has_value());
}

void DraftsTest::aReleaseFileBeyondTheFormOpensCutWithOneMessage()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    QJsonArray urls;
    // The first line of the archive box is left empty and is not one of the 10 addresses. Of u1 to
    // u12, u11 and u12 are therefore cut, the box ends up with 11 lines, and the record's index 9
    // holds u10.
    urls << QString();
    for (int i = 1; i <= 12; ++i) {
        urls << QStringLiteral("http://u%1").arg(i);
    }
    QJsonObject release;
    release.insert(QStringLiteral("artist"), QString(120, QLatin1Char('a')));
    // The box takes all 300 characters, so no message mentions the password. It is the record that
    // stops at 199.
    release.insert(QStringLiteral("password"), QString(300, QLatin1Char('p')));
    release.insert(QStringLiteral("archiveUrls"), urls);
    // Limits count characters and not UTF-8 bytes: these 100 Cyrillic letters would take 200
    // bytes, yet 98 of them are kept.
    release.insert(QStringLiteral("linkText"), QString(100, QChar(0x0416)));
    const auto path = f.folder.Path(QStringLiteral("big.json"));
    WriteFile(path, QJsonDocument(release).toJson().toStdString());
    f.prompts.draftOpenPath = path;
    f.drafts().OpenDraft();

    QCOMPARE(f.prompts.messages,
             std::vector<std::string>{"Not all of " + path.string() +
                                      " fits the form; it was cut:\n"
                                      "artist: cut to 99 characters\n"
                                      "linkText: cut to 98 characters\n"
                                      "archiveUrls: 2 lines beyond the 10 the box holds left out"});
    const auto& controls = f.form->controls();
    QCOMPARE(controls.Get<QLineEdit>(static_cast<int>(ControlId::ArtistEdit)).text(),
             QString(99, QLatin1Char('a')));
    QCOMPARE(controls.Get<QLineEdit>(static_cast<int>(ControlId::PasswordEdit)).text().size(), 300);
    QCOMPARE(controls.Get<QPlainTextEdit>(static_cast<int>(ControlId::ArchiveUrlBox))
                 .toPlainText()
                 .split(QLatin1Char('\n'))
                 .size(),
             11);

    // The form's record holds what the renderer's capture of the same file holds.
    const ReleaseRecord& record = f.form->record();
    QCOMPARE(record.artist.Text(), std::string(99, 'a'));
    QCOMPARE(record.password.Text(), std::string(199, 'p'));
    QCOMPARE(record.archiveUrls[9].Text(), "http://u10");
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Создание текста новости — big.json"));
}

void DraftsTest::changesAreNotDroppedWithoutAsking()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    const auto draft = f.folder.Path(QStringLiteral("draft.json"));
    WriteFile(draft, R"({"artist": "From the draft"})");
    f.prompts.draftOpenPath = draft;

    // A fresh form holds nothing to lose.
    f.drafts().OpenDraft();
    QCOMPARE(f.prompts.discardQuestions, 0);

    f.Enter(ControlId::LabelEdit, QStringLiteral("Typed"));
    const ReleaseDocument typed = f.Document();
    f.prompts.discardChanges = false;
    f.drafts().OpenDraft();
    f.drafts().NewRelease();
    f.drafts().ReopenLastClosed();
    // The two questions come from OpenDraft and NewRelease. Nothing was closed in this state
    // folder, so ReopenLastClosed has no release to put in place of the typed one.
    QCOMPARE(f.prompts.discardQuestions, 2);
    // Still the one from the first opening: the question about changes comes before the one for a
    // file, and the refusal ended the call there.
    QCOMPARE(f.prompts.draftOpenQuestions, 1);
    QVERIFY(f.Document() == typed);

    f.prompts.discardChanges = true;
    f.drafts().NewRelease();
    QCOMPARE(f.prompts.discardQuestions, 3);
    QVERIFY(f.Document() == FreshReleaseDocument());
}

void DraftsTest::newReleaseGivesAFreshForm()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    EnterReleaseFile(*f.form, ReadJson(ExampleRelease()));
    f.drafts().NewRelease();

    ReleaseRecord empty;
    empty.Clear();
    // The record is checked besides the widgets, because it is captured separately and could still
    // hold the old release while the boxes look empty.
    QVERIFY(f.form->record() == empty);
    QVERIFY(f.Document() == FreshReleaseDocument());
    QCOMPARE(f.prompts.discardQuestions, 1);
    // A fresh form's Save finds the release incomplete, as at start.
    QVERIFY(!f.SavePost(CReleaseFormDlg::kSaveCorvidHallButton, "post.txt"));
    QCOMPARE(f.prompts.messages.size(), std::size_t{1});
}

void DraftsTest::recoveryDraftFollowsTypingAndIsReopenedAfterEscape()
{
    StateFolder state;
    ReleaseDocument typed;
    {
        // The inner scope destroys the first form before the next one is started, as if the
        // program had been run twice.
        Form f;
        QVERIFY(f.active);
        f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
        // The recovery draft is written once typing pauses, so the test polls for it instead of
        // looking at once.
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(state.Recovery()), 5000);
        QCOMPARE(Mode(state.Recovery()), 0600U);
        QCOMPARE(Mode(state.Path()), 0700U);

        // Escape right after typing: what the pause had not written yet is written as it closes.
        f.Enter(ControlId::ReviewBox, QStringLiteral("Typed just before Escape"));
        // Taken before Escape, while the form is still open, as the reference for the file and for
        // the reopened form.
        typed = f.Document();
        QTest::keyClick(f.form->focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.form->isVisible());
        // Closing asks nothing, since the recovery draft keeps the text.
        QCOMPARE(f.prompts.discardQuestions, 0);
        QCOMPARE(ReadFileBytes(state.Recovery()), WriteReleaseDocument(typed));
    }
    Form next;
    QVERIFY(next.active);
    QVERIFY(next.Document() == FreshReleaseDocument());
    QVERIFY(next.prompts.messages.empty());
    next.drafts().ReopenLastClosed();
    QVERIFY(next.prompts.messages.empty());
    QVERIFY(next.Document() == typed);
    // The record must be filled by the reopening itself, as nobody has moved the focus through the
    // fields.
    QCOMPARE(next.form->record().review[0].Text(), "Typed just before Escape");
    // Still a change that nothing keeps: closed again, it is there for the next start.
    QVERIFY(next.drafts().HoldsChanges());
}

void DraftsTest::recoveryDraftSurvivesAKill()
{
    StateFolder state;
    QProcess typist;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the child process run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    typist.setProcessEnvironment(environment);
    typist.start(QStringLiteral(SLEEVESCRIBE_RECOVERY_TYPIST),
                 {ExampleRelease(), ExampleSettings()});
    QVERIFY(typist.waitForStarted(30000));
    QVERIFY2(typist.waitForReadyRead(60000), typist.readAllStandardError().constData());
    // This line is the signal that the typist has finished entering the release.
    QCOMPARE(typist.readLine(), QByteArray("typed\n"));
    // Gives the pause after the last key time to run out, so that the recovery draft is on disk.
    // SIGKILL cannot be handled, so the process gets no chance to write anything as it ends.
    QTest::qWait(3000);
    QCOMPARE(::kill(static_cast<pid_t>(typist.processId()), SIGKILL), 0);
    QVERIFY(typist.waitForFinished(30000));
    // Confirms that the signal ended the process and that it had not already left by itself.
    QCOMPARE(typist.exitStatus(), QProcess::CrashExit);

    Form f;
    QVERIFY(f.active);
    // A second form in this process has the same example typed into it to give the expected
    // document. Both forms share the state folder, so f is started first, while the folder holds
    // just what the killed process left.
    Form typedHere;
    EnterReleaseFile(*typedHere.form, ReadJson(ExampleRelease()));
    f.drafts().ReopenLastClosed();
    QVERIFY(f.prompts.messages.empty());
    QVERIFY(f.Document() == typedHere.Document());
}

void DraftsTest::nothingKeptLeavesNoRecoveryDraft()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
    // Waits until the file exists; otherwise the check that saving removes it could pass because
    // it had not been written yet.
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(state.Recovery()), 5000);
    f.prompts.draftSavePath = f.folder.Path(QStringLiteral("draft.json"));
    f.drafts().SaveDraft();
    QVERIFY(!std::filesystem::exists(state.Recovery()));

    // Typed again and saved as a post: nothing is left behind either.
    EnterReleaseFile(*f.form, ReadJson(ExampleRelease()));
    // The changes made after the save bring the recovery draft back, so there is again something
    // for the post to remove.
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(state.Recovery()), 5000);
    QVERIFY(f.SavePost(CReleaseFormDlg::kSaveCorvidHallButton, "post.txt"));
    QVERIFY(!std::filesystem::exists(state.Recovery()));
    // Closing must not write the recovery draft anew once the post has kept the release.
    f.form->reject();
    QVERIFY(!std::filesystem::exists(state.Recovery()));
}

void DraftsTest::reopenWithNothingClosedSaysSo()
{
    StateFolder state;
    Form f;
    QVERIFY(f.active);
    f.drafts().ReopenLastClosed();
    QCOMPARE(f.prompts.messages, std::vector<std::string>{"There is no closed release to reopen."});
    QVERIFY(f.Document() == FreshReleaseDocument());
}

void DraftsTest::aRecoveryDraftThatCannotBeWrittenIsReportedOnce()
{
    StateFolder state;
    // The state folder's own name is taken by a file.
    WriteFile(state.Path(), "not a folder");
    Form f;
    QVERIFY(f.active);
    f.Enter(ControlId::ArtistEdit, QStringLiteral("Ann"));
    // The message comes from the delayed write after typing, not from Enter, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(f.prompts.messages.size(), std::size_t{1}, 5000);
    QVERIFY(f.prompts.messages[0].starts_with("The File " + state.Recovery().string() +
                                              " can't be written: "));
    f.Enter(ControlId::ArtistEdit, QStringLiteral(" Smith"));
    // Twice the typing pause is enough for a second attempt to have run, so a repeated message
    // would be in the list by now.
    QTest::qWait(FormDrafts::kTypingPauseMs * 2);
    QCOMPARE(f.prompts.messages.size(), std::size_t{1});
    // The file in the way must be left as it was, neither replaced nor removed to make room for
    // the folder.
    QCOMPARE(ReadFileBytes(state.Path()), std::string("not a folder"));
}

QTEST_MAIN(DraftsTest)
#include "DraftsTest.moc"
