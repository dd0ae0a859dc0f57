/*
 * Drives the release form and its preview with key presses, clicks, pastes and edits of the
 * settings file, and compares what the preview shows with the file a Save writes. PreviewedForm
 * carries the common steps: enter a release, open the preview, change something, read the shown
 * post or the warnings, and save through the form's prompts. The preview follows a change only
 * after a pause, so a test first waits with a QTRY macro for a sign of the change and then
 * compares exactly. The table of warning cases pairs each cause with the step that mends it.
 */
#include "preview/PreviewWindow.h"

#include "FormTestSupport.h"
#include "io/Windows1251.h"
#include "preview/FormPreview.h"
#include "preview/PreviewSiteTab.h"
#include "release/ControlIds.h"
#include "settings/BiographyList.h"
#include "support/TempFolder.h"
#include "ui/FormControlTexts.h"
#include "ui/ReleaseFormDlg.h"
#include "ui/Windows1251QString.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// The macro has to be a string literal, because it is joined with the slash at compile time. The
// same holds for the test data path below.
QString ExamplePath(const QString& fileName)
{
    return QStringLiteral(SLEEVESCRIBE_EXAMPLES "/") + fileName;
}

QString PreviewDataPath(const QString& fileName)
{
    return QStringLiteral(SLEEVESCRIBE_PREVIEW_TEST_DATA "/") + fileName;
}

// Throws when the file cannot be opened, so a wrong path fails the test at once. Text that is not
// JSON does not throw: it gives an empty object, and so a release with no fields.
QJsonObject ReadRelease(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Bytes that QCOMPARE can print when they differ.
QByteArray Printable(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

// The table's names are literals, so each ends in a zero.
const char* SiteName(Site site)
{
    return TraitsOf(site).displayName.data();
}

const std::array<Site, 2> kBothSites = {Site::CorvidHall, Site::LanternSquare};

// A release form started in a fresh working folder, shown and active, whose Preview the test
// opens; Saves go through the form's prompts into files of a folder of their own.
class PreviewedForm : public StartedForm
{
public:
    using StartedForm::StartedForm;

    // Enters the fields as a user does, so the field typed last keeps the focus and the form's
    // record does not have its text yet.
    void EnterRelease(const QString& path) const { EnterReleaseFile(*form, ReadRelease(path)); }

    // The form has no preview window before the first call, so Tab, Shown and Warnings may only be
    // used after this.
    PreviewWindow& Open() const
    {
        form->preview().Open();
        return *form->preview().window();
    }

    PreviewSiteTab& Tab(Site site) const { return form->preview().window()->tab(site); }

    // The preview's text as the file it stands for: Windows-1251 with CR LF line ends.
    std::string Shown(Site site) const
    {
        // The replacement is made in a copy, so the text of the tab stays as it is. The tab's
        // lines end in LF alone; each becomes CR LF before the conversion to bytes.
        return ToWindows1251(
            QString(Tab(site).postText()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }

    // What a Save of the site writes now, through the form's button and its prompts; nothing
    // when it wrote no file.
    std::optional<std::string> Saved(Site site)
    {
        // Away from the settings file's folder, which the preview watches.
        const std::filesystem::path path =
            saves_.Path() / ("saved-" + std::to_string(++saveCount_) + ".txt");
        // Each Save gets a path not used before: saved-1.txt, then saved-2.txt. A Save that writes
        // nothing is then seen as a missing file, and cannot be taken for the file of an earlier
        // Save.
        prompts.savePath = path;
        const int button = site == Site::CorvidHall ? CReleaseFormDlg::kSaveCorvidHallButton
                                                    : CReleaseFormDlg::kSaveLanternSquareButton;
        Click(button);
        return ReadFileBytes(path);
    }

    QStringList Warnings() const
    {
        // The list is found by its object name and read from top to bottom, so comparing the
        // result checks the order of the entries too.
        const auto& list = *form->preview().window()->findChild<QListWidget*>(
            QStringLiteral("warningsListWidget"));
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) {
            texts << list.item(row)->text();
        }
        return texts;
    }

    // Clicks into a field, selects all it holds and types the new text over it.
    void Retype(ControlId id, const QString& text) const
    {
        auto& widget = Control<QWidget>(id);
        widget.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        // Typing replaces the selection, but an empty text sends no key at all and would leave the
        // old text standing. Delete removes it instead.
        if (text.isEmpty()) {
            QTest::keyClick(&widget, Qt::Key_Delete);
        } else {
            TypeText(widget, text);
        }
    }

    // Selects all the field holds and pastes `text` over it with Ctrl+V.
    void PasteOver(ControlId id, const QString& text) const
    {
        // Goes through the field's own paste, so its input limit applies, which setting the text
        // directly might not show. The text stays on the clipboard afterwards.
        auto& widget = Control<QWidget>(id);
        widget.setFocus(Qt::MouseFocusReason);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    }

    void WriteSettings(const std::string& bytes) const
    {
        // Binary mode writes the line ends exactly as given. The stream is a temporary, so the
        // file is closed, and its contents complete, when the statement ends. An existing file is
        // emptied and written again, not replaced by another.
        std::ofstream(folder.Path(QStringLiteral("Sleevescribe.ini")), std::ios::binary) << bytes;
    }

    std::string SettingsBytes() const
    {
        // A missing file reads as empty text. An edit made with Replaced then throws, since it
        // does not find what it is to replace.
        return ReadFileBytes(folder.Path(QStringLiteral("Sleevescribe.ini"))).value_or("");
    }

private:
    TempFolder saves_;
    int saveCount_ = 0;
};

// Changes the first occurrence only.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        // An edit that changes nothing would leave a test waiting for an effect that cannot come;
        // the exception names the missing text instead.
        throw std::invalid_argument("no " + from + " to replace");
    }
    return text.replace(at, from.size(), to);
}

QString TenUrls()
{
    QStringList urls;
    for (int i = 1; i <= 10; ++i) {
        urls << QStringLiteral("https://files.example.org/a.part%1.rar").arg(i);
    }
    return urls.join(QLatin1Char('\n'));
}

// One cause of a warning: what the user does to bring it, what mends it, and the entry it makes.
struct WarningCase
{
    const char* name;
    // Runs on a form holding the complete example release with its preview open. The function that
    // mends it runs later on the same form and may build on what this one left there.
    std::function<void(PreviewedForm&)> cause;
    std::function<void(PreviewedForm&)> mend;
    const char* warning; // UTF-8
};

// Built once, on the first call, and kept. The data function and the test thus see the same table,
// and a row can refer to its case by index.
const std::vector<WarningCase>& WarningCases()
{
    static const std::vector<WarningCase> cases = {
        {"character outside Windows-1251",
         [](PreviewedForm& f) { f.Retype(ControlId::ArtistEdit, QStringLiteral("Bill Evans ☃")); },
         [](PreviewedForm& f) { f.Retype(ControlId::ArtistEdit, QStringLiteral("Bill Evans")); },
         "Artist: 1 character that Windows-1251 cannot hold is written as '?'"},
        {"brace left open",
         [](PreviewedForm& f) { f.Retype(ControlId::ReviewBox, QStringLiteral("A {live record")); },
         [](PreviewedForm& f) {
             f.Retype(ControlId::ReviewBox, QStringLiteral("A {live} record"));
         },
         "Review, line 1: a '{' with no '}' after it is written as typed, not as bold"},
        {"brace left open, emphasis turned off",
         [](PreviewedForm& f) {
             f.Retype(ControlId::PersonnelBox, QStringLiteral("Bill Evans - {piano"));
         },
         [](PreviewedForm& f) {
             // The brace stays as typed and only the emphasis is turned off: an open brace is
             // worth a warning only where braces make text bold.
             QTest::mouseClick(&f.Control<QWidget>(ControlId::EmphasizePersonnelCheck),
                               Qt::LeftButton);
         },
         "Personnel, line 1: a '{' with no '}' after it is written as typed, not as bold"},
        {"cover URL without http",
         [](PreviewedForm& f) {
             f.Retype(ControlId::CoverUrlEdit, QStringLiteral("img.example.org/c.jpg"));
         },
         [](PreviewedForm& f) {
             // The scheme in capitals is accepted, so this mends the URL as well as lower case
             // would.
             f.Retype(ControlId::CoverUrlEdit, QStringLiteral("HTTP://img.example.org/c.jpg"));
         },
         "Cover URL: the URL does not start with http:// or https://"},
        {"download URL without http",
         [](PreviewedForm& f) {
             f.Retype(ControlId::ArchiveUrlBox, QStringLiteral("https://a/1.rar\nftp://a/2.rar"));
         },
         [](PreviewedForm& f) {
             f.Retype(ControlId::ArchiveUrlBox, QStringLiteral("https://a/1.rar\nhttps://a/2.rar"));
         },
         "Archive URL, line 2: the URL does not start with http:// or https://"},
        {"password cut at 199 characters",
         [](PreviewedForm& f) {
             f.Retype(ControlId::PasswordEdit, QString(205, QLatin1Char('p')));
         },
         [](PreviewedForm& f) {
             // Exactly 199 characters, the longest password that is kept whole.
             f.Retype(ControlId::PasswordEdit, QString(199, QLatin1Char('p')));
         },
         "Password (if exist): only its first 199 characters are kept"},
        {"download URL cut at 199 characters",
         [](PreviewedForm& f) {
             // The start of the URL has 10 characters, so the line is 205 long and loses 6. The
             // URL that mends it has 160.
             f.Retype(ControlId::ArchiveUrlBox,
                      QStringLiteral("https://a/") + QString(195, QLatin1Char('x')));
         },
         [](PreviewedForm& f) {
             f.Retype(ControlId::ArchiveUrlBox,
                      QStringLiteral("https://a/") + QString(150, QLatin1Char('x')));
         },
         "Archive URL, line 1: only its first 199 characters are kept"},
        {"download URLs beyond ten",
         [](PreviewedForm& f) {
             f.Retype(ControlId::ArchiveUrlBox, TenUrls() + QStringLiteral("\nhttps://a/11.rar"));
         },
         [](PreviewedForm& f) { f.Retype(ControlId::ArchiveUrlBox, TenUrls()); },
         "Archive URL, line 11: this line is left out: the post holds 10 lines from the first one "
         "with text"},
        {"pasted text cut at 99 characters",
         [](PreviewedForm& f) {
             // The pasted text has 10 + 140 = 150 characters and the field holds 99, so 51 are
             // lost, the number the warning gives.
             f.PasteOver(ControlId::LabelEdit, QStringLiteral("Riverside ") + QString(140, u'x'));
         },
         [](PreviewedForm& f) {
             // Any edit by key is meant to end the warning, so one character less is enough: what
             // the paste lost no longer describes the field's text.
             QTest::keyClick(&f.Control<QWidget>(ControlId::LabelEdit), Qt::Key_Backspace);
         },
         "Label: 51 characters of the pasted text are left out: the field holds 99"},
        {"settings file missing",
         [](PreviewedForm& f) {
             std::filesystem::remove(f.folder.Path(QStringLiteral("Sleevescribe.ini")));
         },
         [](PreviewedForm& f) {
             f.folder.AddSettingsFile(TestDataPath(QStringLiteral("Sleevescribe.ini")));
         },
         "Sleevescribe.ini: not found, so neither post can be made"},
        {"site section missing",
         [](PreviewedForm& f) {
             // Renaming the section leaves its keys in the file but no section called [UCOZ]. The
             // reverse replacement brings back the same bytes.
             f.WriteSettings(Replaced(f.SettingsBytes(), "[UCOZ]", "[UCOZ-old]"));
         },
         [](PreviewedForm& f) {
             f.WriteSettings(Replaced(f.SettingsBytes(), "[UCOZ-old]", "[UCOZ]"));
         },
         "Sleevescribe.ini: no section [UCOZ], so the Lantern Square post has only its built-in "
         "labels and tags"},
    };
    return cases;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The tests share no members, as each builds its own
// form. The clipboard belongs to the whole process, so a test that reads it first puts it into a
// known state.
class PreviewWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewIsTheFileASaveWrites_data();
    void previewIsTheFileASaveWrites();
    void exampleTemplatesShowNoTagAsTyped_data();
    void exampleTemplatesShowNoTagAsTyped();
    void incompleteReleaseShowsTheSavesMessageInsteadOfAPost_data();
    void incompleteReleaseShowsTheSavesMessageInsteadOfAPost();
    void previewFollowsTyping();
    void previewFollowsOptionChanges_data();
    void previewFollowsOptionChanges();
    void previewFollowsAnEditOfTheSettingsFile_data();
    void previewFollowsAnEditOfTheSettingsFile();
    void previewLinksTheNamesTheSaveLinks();
    void previewFollowsADeleteFromTheBiographyList();
    void reopenedPreviewShowsTheFormAsItIsNow();
    void escapeClosesThePreviewAndLeavesTheForm();
    void copyPutsThePostOnTheClipboard_data();
    void copyPutsThePostOnTheClipboard();
    void copyOfAnIncompleteReleaseCopiesNothing();
    void eachWarningAppearsWithItsCauseAndGoesWithIt_data();
    void eachWarningAppearsWithItsCauseAndGoesWithIt();
    void pasteCutCountsOnlyWhatThePasteLost();
    void previewLeavesTheFormsRecordFieldsAndOptionsAndWritesNoFile();
    void previewButtonSitsInFreeSpaceOutsideTheTabOrder();
    void contextMenuOpensThePreview();
    void previewIsNotBlockedByTheModalForm();
};

void PreviewWindowTest::previewIsTheFileASaveWrites_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("settings");
    // Sites and controls travel as int, a type Qt's test table knows without registration, and are
    // cast back in the test. The type given to QFETCH has to match the column's.
    QTest::addColumn<int>("site");
    const QString example = ExamplePath(QStringLiteral("release.json"));
    const QString exampleSettings = ExamplePath(QStringLiteral("Sleevescribe.ini"));
    const QString odd = PreviewDataPath(QStringLiteral("odd-release.json"));
    const QString testSettings = TestDataPath(QStringLiteral("Sleevescribe.ini"));
    // Makes four rows, both releases for each of the two sites.
    for (const Site site : kBothSites) {
        QTest::addRow("example release, %s", SiteName(site))
            << example << exampleSettings << int(site);
        // Characters outside Windows-1251, a wrapped paragraph, eleven download URLs, autolinks.
        QTest::addRow("release with something to warn about, %s", SiteName(site))
            << odd << testSettings << int(site);
    }
}

void PreviewWindowTest::previewIsTheFileASaveWrites()
{
    QFETCH(QString, release);
    QFETCH(QString, settings);
    QFETCH(int, site);
    PreviewedForm f(settings);
    QVERIFY(f.active);
    f.EnterRelease(release);
    // The last field typed still has the focus: the form has not captured it yet.
    QVERIFY(f.Control<QWidget>(ControlId::TrackListBox).hasFocus());
    // Shows that the form's record lacks the track list at this point. A preview made from the
    // record would therefore miss it and differ from the saved file.
    QVERIFY(f.form->record().trackList[0].IsEmpty());

    f.Open();
    const PreviewSiteTab& tab = f.Tab(Site(site));
    // Taken before the Save, so the preview is shown to be right without any help from what the
    // Save does to the form.
    const std::string previewed = tab.postBytes();
    QVERIFY(!previewed.empty());

    const std::optional<std::string> saved = f.Saved(Site(site));
    QVERIFY(saved.has_value());
    // No message means the release was complete and nothing stopped the Save, even where the
    // release has something to warn about.
    QVERIFY(f.prompts.messages.empty());
    // Both forms of the post are compared with the file: the bytes the tab keeps, and its text
    // converted back to bytes.
    QCOMPARE(Printable(previewed), Printable(*saved));
    QCOMPARE(Printable(f.Shown(Site(site))), Printable(*saved));
    // The raw view shows that text; it reports a no-break space as a space.
    const auto& raw = *tab.findChild<QPlainTextEdit*>();
    QCOMPARE(raw.toPlainText(), QString(tab.postText()).replace(QChar::Nbsp, QLatin1Char(' ')));
    // The rendered view beside it shows the tags as formatting.
    const auto& rendered = *tab.findChild<QTextBrowser*>();
    QVERIFY(rendered.toPlainText().contains(f.Control<QLineEdit>(ControlId::AlbumNameEdit).text()));
    // The closing tag has to be in the raw text, or its absence from the rendered one would prove
    // nothing.
    QVERIFY(raw.toPlainText().contains(QStringLiteral("[/b]")));
    QVERIFY(!rendered.toPlainText().contains(QStringLiteral("[/b]")));
}

void PreviewWindowTest::exampleTemplatesShowNoTagAsTyped_data()
{
    QTest::addColumn<int>("site");
    for (const Site site : kBothSites) {
        QTest::newRow(SiteName(site)) << int(site);
    }
}

// The example release types no closing tag, so one in the rendered view would be a tag of the
// example templates that the view does not know.
void PreviewWindowTest::exampleTemplatesShowNoTagAsTyped()
{
    QFETCH(int, site);
    PreviewedForm f(ExamplePath(QStringLiteral("Sleevescribe.ini")));
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    const PreviewSiteTab& tab = f.Tab(Site(site));
    // Makes sure the post has closing tags at all; without them the check on the rendered view
    // would pass for the wrong reason.
    QVERIFY(tab.postText().contains(QStringLiteral("[/")));
    const QString rendered = tab.findChild<QTextBrowser*>()->toPlainText();
    QVERIFY2(!rendered.contains(QStringLiteral("[/")), qPrintable(rendered));
}

void PreviewWindowTest::incompleteReleaseShowsTheSavesMessageInsteadOfAPost_data()
{
    QTest::addColumn<int>("cleared");
    QTest::addColumn<QString>("message");
    // The 0 stands for no control: the test then enters no release, and the first required field
    // that is empty gives the message. The other rows empty one field of a complete release, so
    // the message has to name that field.
    QTest::newRow("nothing typed") << 0 << QStringLiteral("The Field 'Album Title' is empty!");
    QTest::newRow("artist") << int(ControlId::ArtistEdit)
                            << QStringLiteral("The Field 'Artist' is empty");
    QTest::newRow("track list") << int(ControlId::TrackListBox)
                                << QStringLiteral("The Field 'Track List' is empty");
    QTest::newRow("archive URLs") << int(ControlId::ArchiveUrlBox)
                                  << QStringLiteral("The Field 'Archive URL' is empty");
}

void PreviewWindowTest::incompleteReleaseShowsTheSavesMessageInsteadOfAPost()
{
    QFETCH(int, cleared);
    QFETCH(QString, message);
    PreviewedForm f;
    QVERIFY(f.active);
    if (cleared != 0) {
        f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
        f.Retype(ControlId(cleared), QString());
    }
    f.Open();

    for (const Site site : kBothSites) {
        const PreviewSiteTab& tab = f.Tab(site);
        QVERIFY(tab.postBytes().empty());
        QCOMPARE(tab.findChild<QLabel*>()->text(), message);
        // The page of the tab that is not in front is hidden, so isVisible would be false there.
        // This asks instead whether the label would show once its page does.
        QVERIFY(tab.findChild<QLabel*>()->isVisibleTo(&tab));
        QVERIFY(!tab.findChild<QPushButton*>()->isEnabled());
        // The Save writes no file and leaves its message in the prompts, where the check after the
        // loop counts one for each site.
        QVERIFY(!f.Saved(site).has_value());
    }
    // A Save shows that same message, once per site.
    QCOMPARE(f.prompts.messages, std::vector<std::string>(2, ToWindows1251(message)));
}

void PreviewWindowTest::previewFollowsTyping()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    const std::string before = f.Shown(Site::CorvidHall);

    f.Control<QWidget>(ControlId::AlbumNameEdit).setFocus();
    // Puts the cursor behind the existing text, so what follows is added to the name and does not
    // replace it.
    QTest::keyClick(&f.Control<QWidget>(ControlId::AlbumNameEdit), Qt::Key_End);
    TypeText(f.Control<QWidget>(ControlId::AlbumNameEdit), QStringLiteral(" (Live)"));
    f.Control<QWidget>(ControlId::PersonnelBox).setFocus();
    // End alone would stop at the end of the current line; with Ctrl it goes to the end of the
    // whole box.
    QTest::keyClick(&f.Control<QWidget>(ControlId::PersonnelBox), Qt::Key_End, Qt::ControlModifier);
    TypeText(f.Control<QWidget>(ControlId::PersonnelBox),
             QStringLiteral("\nЧет Бейкер - {trumpet}"));

    for (const Site site : kBothSites) {
        // The personnel was typed last. Once it shows, the album name typed before it must be in
        // the same post, so the next check needs no wait.
        QTRY_VERIFY(f.Tab(site).postText().contains(QStringLiteral("Чет Бейкер")));
        QVERIFY(f.Tab(site).postText().contains(QStringLiteral("Vanguard (Live)")));
    }
    QVERIFY(f.Shown(Site::CorvidHall) != before);
    for (const Site site : kBothSites) {
        QCOMPARE(Printable(f.Shown(site)), Printable(f.Saved(site).value()));
    }

    // Emptying a required field turns the post into the message, and typing it back returns it.
    f.Retype(ControlId::AlbumTitleEdit, QString());
    QTRY_VERIFY(f.Tab(Site::LanternSquare).postBytes().empty());
    QCOMPARE(f.Tab(Site::LanternSquare).findChild<QLabel*>()->text(),
             QStringLiteral("The Field 'Album Title' is empty!"));
    // Retype left the field empty and with the focus, so the new title can be typed straight in.
    TypeText(f.Control<QWidget>(ControlId::AlbumTitleEdit), QStringLiteral("Sunday"));
    QTRY_VERIFY(!f.Tab(Site::LanternSquare).postBytes().empty());
    QCOMPARE(Printable(f.Shown(Site::LanternSquare)),
             Printable(f.Saved(Site::LanternSquare).value()));
}

void PreviewWindowTest::previewFollowsOptionChanges_data()
{
    QTest::addColumn<int>("control");
    // False only for the autolink option, which changes the Lantern Square post and must leave the
    // Corvid Hall post as it was.
    QTest::addColumn<bool>("corvidHallChanges");
    QTest::newRow("In Review") << int(ControlId::EmphasizeReviewCheck) << true;
    QTest::newRow("In Track List") << int(ControlId::EmphasizeTrackListCheck) << true;
    QTest::newRow("In Personnel") << int(ControlId::EmphasizePersonnelCheck) << true;
    QTest::newRow("First Tracklist") << int(ControlId::FirstTracklistRadio) << true;
    QTest::newRow("the chosen Horizontally") << int(ControlId::HorizontallyRadio) << true;
    QTest::newRow("Vertically") << int(ControlId::VerticallyRadio) << true;
    QTest::newRow("Use") << int(ControlId::AutolinkCheck) << false;
}

void PreviewWindowTest::previewFollowsOptionChanges()
{
    QFETCH(int, control);
    QFETCH(bool, corvidHallChanges);
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(PreviewDataPath(QStringLiteral("odd-release.json")));
    f.Open();
    const std::string corvidHall = f.Shown(Site::CorvidHall);
    const std::string lanternSquare = f.Shown(Site::LanternSquare);

    QTest::mouseClick(&f.Control<QWidget>(ControlId(control)), Qt::LeftButton);

    // Lantern Square changes in each row, so it serves as the sign that the preview has been
    // updated. Only then can Corvid Hall be checked for no change, which cannot be waited for.
    QTRY_VERIFY(f.Shown(Site::LanternSquare) != lanternSquare);
    QCOMPARE(f.Shown(Site::CorvidHall) != corvidHall, corvidHallChanges);
    for (const Site site : kBothSites) {
        QCOMPARE(Printable(f.Shown(site)), Printable(f.Saved(site).value()));
    }
}

void PreviewWindowTest::previewFollowsAnEditOfTheSettingsFile_data()
{
    QTest::addColumn<QString>("how");
    // The three ways differ for a program that watches the file: the same file gets new contents,
    // another file takes its name, or for a time there is no file.
    QTest::newRow("written in place") << QStringLiteral("in place");
    QTest::newRow("replaced by a rename") << QStringLiteral("rename");
    QTest::newRow("removed, then put back") << QStringLiteral("remove");
}

void PreviewWindowTest::previewFollowsAnEditOfTheSettingsFile()
{
    QFETCH(QString, how);
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    const std::string original = f.SettingsBytes();
    // One edit for each site to show: the larger title opens the Corvid Hall post, and the added
    // [u] appears in the Lantern Square post.
    const std::string edited =
        Replaced(Replaced(original, "TitleBeg=[size=4][b]", "TitleBeg=[size=5][b]"),
                 "PersonnelWordBeg=[b]", "PersonnelWordBeg=[b][u]");
    const auto settingsPath = f.folder.Path(QStringLiteral("Sleevescribe.ini"));

    if (how == QStringLiteral("remove")) {
        std::filesystem::remove(settingsPath);
        // Waits until both tabs report the missing file before it is written again. Otherwise
        // removal and return could pass as a single change, and the time without a file would go
        // untested.
        for (const Site site : kBothSites) {
            QTRY_COMPARE(f.Tab(site).findChild<QLabel*>()->text(),
                         QStringLiteral("The File Sleevescribe.ini not found!"));
        }
        f.WriteSettings(edited);
    } else if (how == QStringLiteral("rename")) {
        const auto written = f.folder.Path(QStringLiteral("Sleevescribe.ini.new"));
        // The whole text is written under another name first, and the rename then puts it in place
        // of the old file, the way many editors save.
        std::ofstream(written, std::ios::binary) << edited;
        std::filesystem::rename(written, settingsPath);
    } else {
        f.WriteSettings(edited);
    }

    QTRY_VERIFY(f.Tab(Site::CorvidHall).postText().startsWith(QStringLiteral("[size=5][b]")));
    QTRY_VERIFY(f.Tab(Site::LanternSquare).postText().contains(QStringLiteral("[b][u]")));
    for (const Site site : kBothSites) {
        QCOMPARE(Printable(f.Shown(site)), Printable(f.Saved(site).value()));
    }

    // After a rename the file watched is the new one: a second edit in place shows as well.
    f.WriteSettings(Replaced(edited, "[size=5]", "[size=6]"));
    QTRY_VERIFY(f.Tab(Site::CorvidHall).postText().startsWith(QStringLiteral("[size=6][b]")));
    QCOMPARE(Printable(f.Shown(Site::CorvidHall)), Printable(f.Saved(Site::CorvidHall).value()));
}

// The Lantern Square post links names from the biography list the form keeps, which the panel
// reloads; an edit of the file alone changes the links of neither a Save nor the preview.
void PreviewWindowTest::previewLinksTheNamesTheSaveLinks()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    const QString link = QStringLiteral("[url=http://example.org/evans]Bill Evans[/url]");
    // The link must be absent at the start, or finding it after the reload would say nothing about
    // the reload.
    QVERIFY(!f.Tab(Site::LanternSquare).postText().contains(link));

    // The changed template shows when the preview has read the edited file.
    f.WriteSettings(Replaced(f.SettingsBytes(), "PersonnelWordBeg=[b]", "PersonnelWordBeg=[b][u]") +
                    "Bill_Evans=http://example.org/evans\r\n");
    QTRY_VERIFY(f.Tab(Site::LanternSquare).postText().contains(QStringLiteral("[b][u]")));
    // Checked only after the changed template has appeared. Straight after the write this would
    // pass simply because the preview had not read the file yet.
    QVERIFY(!f.Tab(Site::LanternSquare).postText().contains(link));
    QCOMPARE(Printable(f.Shown(Site::LanternSquare)),
             Printable(f.Saved(Site::LanternSquare).value()));

    // Now the form's list takes in the name that has been in the file all along, and the link
    // appears without a further edit of the file.
    f.form->biographyPanel().Reload();
    QTRY_VERIFY(f.Tab(Site::LanternSquare).postText().contains(link));
    QCOMPARE(Printable(f.Shown(Site::LanternSquare)),
             Printable(f.Saved(Site::LanternSquare).value()));
}

// The panel's own changes reload the list, so the links follow at once with the file.
void PreviewWindowTest::previewFollowsADeleteFromTheBiographyList()
{
    PreviewedForm f;
    QVERIFY(f.active);
    // The name is written and the list reloaded before the preview opens, so the link is there
    // from the start and the deletion alone can remove it.
    f.WriteSettings(f.SettingsBytes() + "Bill_Evans=http://example.org/evans\r\n");
    f.form->biographyPanel().Reload();
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    const QString link = QStringLiteral("[url=http://example.org/evans]Bill Evans[/url]");
    QTRY_VERIFY(f.Tab(Site::LanternSquare).postText().contains(link));

    auto& list = f.Control<QAbstractItemView>(ControlId::BiographyListBox);
    // Searches from the first row with no limit on the number of hits, so the check of the size
    // shows that the name is listed exactly once. The file writes the name with an underscore, the
    // list shows it with a space.
    const QModelIndexList found =
        list.model()->match(list.model()->index(0, 0), Qt::DisplayRole,
                            QStringLiteral("Bill Evans"), -1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list.setCurrentIndex(found.first());
    // The answer has to be ready before the action runs, because the form's prompts give it while
    // the deletion is under way.
    f.prompts.answers = {true};
    f.form->biographyPanel().deleteAction().trigger();
    // Looks only for the name and the closing tag, so a link to any other address would be found
    // as well.
    QTRY_VERIFY(
        !f.Tab(Site::LanternSquare).postText().contains(QStringLiteral("Bill Evans[/url]")));
    QCOMPARE(Printable(f.Shown(Site::LanternSquare)),
             Printable(f.Saved(Site::LanternSquare).value()));
}

void PreviewWindowTest::reopenedPreviewShowsTheFormAsItIsNow()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    PreviewWindow& window = f.Open();
    // Closing hides the window but does not destroy it: the reference stays good, and the button
    // below shows this same window again.
    window.close();
    QVERIFY(!window.isVisible());

    // Both changes are made while the preview is closed, so it has to catch up when it opens.
    f.Retype(ControlId::LabelEdit, QStringLiteral("Fantasy"));
    QTest::mouseClick(&f.Control<QWidget>(ControlId::VerticallyRadio), Qt::LeftButton);

    QTest::mouseClick(f.form->findChild<QPushButton*>(QStringLiteral("previewPushButton")),
                      Qt::LeftButton);
    QVERIFY(window.isVisible());
    // No waiting here: the post must be up to date as soon as the window is shown again, not after
    // the pause that follows typing.
    QVERIFY(f.Tab(Site::CorvidHall).postText().contains(QStringLiteral("Fantasy")));
    for (const Site site : kBothSites) {
        QCOMPARE(Printable(f.Shown(site)), Printable(f.Saved(site).value()));
    }
}

void PreviewWindowTest::escapeClosesThePreviewAndLeavesTheForm()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    PreviewWindow& window = f.Open();
    // qWaitForWindowActive would not wait: a window counts as active while its owner is.
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    auto* raw = f.Tab(Site::CorvidHall).findChild<QPlainTextEdit*>();
    // The key goes to the text view inside the window, so the test covers Escape pressed while a
    // child has the focus, as after a click into the post.
    raw->setFocus(Qt::MouseFocusReason);
    // Kept before the window closes, to show afterwards that the form still saves the very post
    // that was on view.
    const std::string shown = f.Shown(Site::CorvidHall);

    QTest::keyClick(raw, Qt::Key_Escape);

    QVERIFY(!window.isVisible());
    QVERIFY(f.form->isVisible());
    QCOMPARE(Printable(f.Saved(Site::CorvidHall).value()), Printable(shown));
}

void PreviewWindowTest::copyPutsThePostOnTheClipboard_data()
{
    QTest::addColumn<int>("site");
    for (const Site site : kBothSites) {
        QTest::newRow(SiteName(site)) << int(site);
    }
}

void PreviewWindowTest::copyPutsThePostOnTheClipboard()
{
    QFETCH(int, site);
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(PreviewDataPath(QStringLiteral("odd-release.json")));
    PreviewWindow& window = f.Open();
    // Puts another text on the clipboard first, so a click that copies nothing cannot pass on what
    // an earlier row left there.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("previewTabWidget"));
    // Brings the site's page to the front, as the user must before clicking: the button of a page
    // behind it is hidden.
    tabs->setCurrentWidget(&f.Tab(Site(site)));

    auto* copy = f.Tab(Site(site)).findChild<QPushButton*>();
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);

    const QString copied = QApplication::clipboard()->text();
    // The clipboard gets the post with LF line ends, as the tab holds it; with CR LF put in, it
    // has the bytes of the saved file.
    QCOMPARE(copied, f.Tab(Site(site)).postText());
    QCOMPARE(Printable(
                 ToWindows1251(QString(copied).replace(QLatin1Char('\n'), QStringLiteral("\r\n")))),
             Printable(f.Saved(Site(site)).value()));
}

void PreviewWindowTest::copyOfAnIncompleteReleaseCopiesNothing()
{
    PreviewedForm f;
    QVERIFY(f.active);
    // No release was entered, so neither site has a post to copy.
    f.Open();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    for (const Site site : kBothSites) {
        // The buttons are disabled, so the clicks must have no effect on the clipboard.
        QTest::mouseClick(f.Tab(site).findChild<QPushButton*>(), Qt::LeftButton);
    }
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void PreviewWindowTest::eachWarningAppearsWithItsCauseAndGoesWithIt_data()
{
    // The functions of a case do not go into Qt's table; the row carries the index of the case and
    // the test looks it up.
    QTest::addColumn<int>("index");
    const auto& cases = WarningCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases[i].name) << int(i);
    }
}

void PreviewWindowTest::eachWarningAppearsWithItsCauseAndGoesWithIt()
{
    QFETCH(int, index);
    const WarningCase& c = WarningCases().at(static_cast<std::size_t>(index));
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    PreviewWindow& window = f.Open();
    const auto* heading = window.findChild<QLabel*>(QStringLiteral("warningsLabel"));
    // The example release has no warnings of its own, so the entry that appears later can only
    // come from the cause.
    QCOMPARE(f.Warnings(), QStringList());
    QCOMPARE(heading->text(), QStringLiteral("No warnings"));

    c.cause(f);
    // Compares the whole list, so the cause must bring this one entry and no other along with it.
    QTRY_COMPARE(f.Warnings(), QStringList{QString::fromUtf8(c.warning)});
    QCOMPARE(heading->text(), QStringLiteral("Warnings (1), none of which stops a Save:"));
    // Without the settings file neither post can be made, so there is no file to compare. With
    // each of the other causes a Save still writes one, and it must match the preview.
    if (QString::fromUtf8(c.warning) !=
        QStringLiteral("Sleevescribe.ini: not found, so neither post can be made")) {
        for (const Site site : kBothSites) {
            QCOMPARE(Printable(f.Shown(site)), Printable(f.Saved(site).value()));
        }
    }

    c.mend(f);
    QTRY_COMPARE(f.Warnings(), QStringList());
    QCOMPARE(heading->text(), QStringLiteral("No warnings"));
}

// Typing at the limit loses no pasted text; a paste into a full field loses all of it, one from
// the edit's menu as much as one from the keyboard; characters count as the user sees them.
void PreviewWindowTest::pasteCutCountsOnlyWhatThePasteLost()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(ExamplePath(QStringLiteral("release.json")));
    f.Open();
    QCOMPARE(f.Warnings(), QStringList());
    auto& artist = f.Control<QLineEdit>(ControlId::ArtistEdit);

    // One character more than the field holds. The last key has no effect, and as nothing was
    // pasted there is nothing to warn about.
    f.Retype(ControlId::ArtistEdit, QString(100, u'a'));
    QCOMPARE(artist.text(), QString(99, u'a'));
    // A warning that must not appear gives no sign to wait for, so this waits a fixed time, twice
    // the pause after which typing is shown.
    QTest::qWait(FormPreview::kTypingPauseMs * 2);
    QCOMPARE(f.Warnings(), QStringList());

    // Has to exist before the menu pops up. The entry is named with its shortcut behind a tab, as
    // the menu holds it.
    const PopupMenuChooser chooser(QStringLiteral("&Paste\tCtrl+V"));
    // Counts as 10 characters: the guitar, which takes two units in a QString, is one, and the
    // rest are nine. The field is already full with 99, so all 10 are lost and the warning must
    // not say 11.
    QApplication::clipboard()->setText(QStringLiteral("\U0001F3B8 and more"));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 artist.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&artist, &rightClick);
    // The edit's menu pops up and returns; the chooser finds it once events are handled.
    QTRY_VERIFY2(chooser.entries.contains(QStringLiteral("&Paste\tCtrl+V")),
                 qPrintable(chooser.entries.join(u'|')));
    QTRY_COMPARE(f.Warnings(),
                 QStringList{QStringLiteral(
                     "Artist: 10 characters of the pasted text are left out: the field holds 99")});

    // A paste that fits loses nothing, so it also clears the warning of the paste before it.
    f.PasteOver(ControlId::ArtistEdit, QStringLiteral("Bill Evans"));
    QTRY_COMPARE(f.Warnings(), QStringList());
    QCOMPARE(artist.text(), QStringLiteral("Bill Evans"));
}

void PreviewWindowTest::previewLeavesTheFormsRecordFieldsAndOptionsAndWritesNoFile()
{
    PreviewedForm f;
    QVERIFY(f.active);
    f.EnterRelease(PreviewDataPath(QStringLiteral("odd-release.json")));
    QTest::mouseClick(f.form->findChild<QPushButton*>(QStringLiteral("previewPushButton")),
                      Qt::LeftButton);
    // The offscreen platform activates every window it shows, whatever the window asks; the
    // user then clicks back into the form.
    QTRY_COMPARE(QApplication::activeWindow(), f.form->preview().window());
    f.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), f.form.get());
    auto& title = f.Control<QLineEdit>(ControlId::AlbumTitleEdit);
    title.setFocus(Qt::MouseFocusReason);
    // Every field has lost the focus once: the record holds what the fields show.
    QCOMPARE(*CaptureRelease(FormControlTexts(f.form->controls())).record, f.form->record());
    // A copy of its own, since the record returned later has to be compared with how it stood
    // before the typing.
    const auto before = std::make_unique<ReleaseRecord>(f.form->record());

    // Every text and check state of the form but the Album Title, which the test types into.
    const auto states = [&f, &title] {
        QStringList all;
        for (const QWidget* widget : f.form->findChildren<QWidget*>()) {
            // The preview belongs to the form, so its widgets are found here as well. Their texts
            // are meant to change and are left out, as is the title being typed.
            if (widget->window() != f.form.get() || widget == &title) {
                continue;
            }
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
                all << edit->text();
            } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
                all << box->toPlainText();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                // A button that cannot be checked gives 0 each time, so it does no harm to the
                // comparison.
                all << QString::number(int(button->isChecked()));
            }
        }
        return all;
    };
    const QStringList statesBefore = states();
    const QString titleBefore = title.text();

    QTest::keyClick(&title, Qt::Key_End);
    TypeText(title, QStringLiteral(" [24 bit]"));
    QTRY_VERIFY(f.Tab(Site::CorvidHall).postText().contains(QStringLiteral("[24 bit]")));
    // Typed after the preview has updated once. An update that took the focus, moved the cursor or
    // selected the text would put this character in the wrong place or lose it.
    TypeText(title, QStringLiteral("!"));
    QTRY_VERIFY(f.Tab(Site::CorvidHall).postText().contains(QStringLiteral("[24 bit]!")));

    QVERIFY(title.hasFocus());
    // The preview shows the new title while the record still has the old one, so the preview has
    // not made the form store the field early.
    QVERIFY(f.form->record() == *before);
    QCOMPARE(states(), statesBefore);
    QCOMPARE(title.text(), titleBefore + QStringLiteral(" [24 bit]!"));
    // The settings file was there from the start; any other name in the list would be a file the
    // preview left behind.
    QCOMPARE(QDir::current().entryList(QDir::Files),
             QStringList{QStringLiteral("Sleevescribe.ini")});

    // The form's own capture still writes the field when it loses the focus.
    QTest::keyClick(&title, Qt::Key_Tab);
    QVERIFY(f.form->record().albumTitle.Text().ends_with(" [24 bit]!"));
}

void PreviewWindowTest::previewButtonSitsInFreeSpaceOutsideTheTabOrder()
{
    PreviewedForm f;
    QVERIFY(f.active);
    const auto* button = f.form->findChild<QPushButton*>(QStringLiteral("previewPushButton"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QStringLiteral("Preview"));
    QVERIFY(button->isVisible());
    QVERIFY(f.form->rect().contains(button->geometry()));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // Only direct children are compared, as their positions are in the form's own coordinates,
    // like the button's. Group boxes are passed over because they frame an area rather than fill
    // it, and windows the form owns because they do not lie inside it.
    for (const QWidget* control : f.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != button && control->isVisible() && !control->isWindow() &&
            qobject_cast<const QGroupBox*>(control) == nullptr) {
            QVERIFY2(!control->geometry().intersects(button->geometry()),
                     qPrintable(control->objectName()));
        }
    }
    // A full round of Tab visits the template's tab stops and never the button.
    int steps = 0;
    QWidget* first = QApplication::focusWidget();
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != button);
        // Counts the key presses until the focus is back where it began. If it never came back,
        // the limit of 100 would end the loop and the count below would fail.
        ++steps;
    } while (QApplication::focusWidget() != first && steps < 100);
    QCOMPARE(steps, 23);
}

void PreviewWindowTest::contextMenuOpensThePreview()
{
    PreviewedForm f;
    QVERIFY(f.active);
    // The window is made on the first opening, so its presence later shows that the menu entry
    // opened it.
    QVERIFY(f.form->preview().window() == nullptr);
    // Set up before the event is sent: the menu opens and closes within that call, so its entries
    // can be checked right after it without waiting.
    const PopupMenuChooser chooser(QStringLiteral("&Preview"));

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 f.form->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(f.form.get(), &rightClick);

    QVERIFY(chooser.entries.contains(QStringLiteral("&Preview")));
    PreviewWindow* window = f.form->preview().window();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(f.form->isEnabled());
}

// The application runs the form modally; the preview, which the form owns, still takes clicks.
void PreviewWindowTest::previewIsNotBlockedByTheModalForm()
{
    // Built by hand because the form must be made modal before it is first shown. The form comes
    // last, so it is destroyed first, while the list and the prompts it was given still exist.
    WorkingFolder folder;
    folder.AddSettingsFile(ExamplePath(QStringLiteral("Sleevescribe.ini")));
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts);
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    EnterReleaseFile(form, ReadRelease(ExamplePath(QStringLiteral("release.json"))));
    // Confirms that the form really blocks other windows; without that the click below would prove
    // nothing.
    QCOMPARE(QApplication::activeModalWidget(), &form);
    form.preview().Open();
    PreviewWindow& window = *form.preview().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::clipboard()->clear();

    const PreviewSiteTab& tab = window.tab(Site::CorvidHall);
    auto* copy = tab.findChild<QPushButton*>();
    // The click goes to the native window and not straight to the button, so it takes the path on
    // which Qt holds back input for windows blocked by a modal one. The button's centre is
    // therefore given in the window's coordinates.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      copy->mapTo(&window, copy->rect().center()));

    QCOMPARE(QApplication::clipboard()->text(), tab.postText());
    // The clipboard was cleared before the click, so an empty post would have matched it without
    // anything being copied.
    QVERIFY(!tab.postText().isEmpty());
}

// Supplies main with an application object for the widgets. The class is declared in a source
// file, so the generated code for its slots is included after it.
QTEST_MAIN(PreviewWindowTest)
#include "PreviewWindowTest.moc"
