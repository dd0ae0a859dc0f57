/*
 * Drives the real release form with key presses, mouse clicks and the clipboard, then checks what
 * the window shows, what the release record captures and what a save writes. The tests, apart from
 * the comparison with the render program, build a StartedForm, which brings the form, its working
 * folder and its recording prompts, and stop if its window is not active, since focus and keys
 * depend on that. A text field reaches the record when its control loses the focus, so a test
 * moves the focus before it reads a slot. The save question is answered from savePath, which has
 * to be set before the click; without a path the save counts as cancelled.
 */
#include "FormTestSupport.h"
#include "io/Windows1251.h"
#include "release/ControlIds.h"
#include "release/ReleaseFields.h"
#include "settings/BiographyList.h"
#include "ui/FormExportHost.h"
#include "ui/ReleaseFormDlg.h"
#include "ui/Windows1251QString.h"

#include <memory>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Windows-1251 bytes of a UTF-8 literal, as the record holds text.
std::string Bytes(const char* utf8)
{
    // A Cyrillic letter takes two bytes in the UTF-8 literal and one here, so the eight letters of
    // "Аквариум" shrink from 16 bytes to 8. Comparing a slot or a saved post with the raw literal
    // would therefore fail for Cyrillic text.
    return EncodeWindows1251(utf8).bytes;
}

// One step of filling in the form: which control to use and what to type there. Keeping the steps
// in a list lets a test leave some of them out, as the incomplete-release test does.
struct TypedField
{
    // Also the key for leaving a step out: the incomplete-release test compares its number with
    // the controls to be left empty.
    ControlId control;
    const char* text; // UTF-8; "\n" is typed as Ctrl+Enter
};

// Every field the release validation asks for, and a few it does not.
const std::vector<TypedField> kCompleteRelease = {
    {ControlId::AlbumTitleEdit, "Night Trains - Slow Lights (2003)"},
    {ControlId::CoverUrlEdit, "http://img.example.org/cover.jpg"},
    {ControlId::ArtistEdit, "Ann Smith"},
    {ControlId::AlbumNameEdit, "Slow Lights"},
    {ControlId::RecDateEdit, "2002"},
    {ControlId::LabelEdit, "Северный ветер"},
    {ControlId::FormatEdit, "FLAC"},
    {ControlId::ArchiveSizeEdit, "310 MB"},
    {ControlId::FromEdit, "CD"},
    {ControlId::ReviewBox, "A {quiet} record."},
    {ControlId::TrackListBox, "01 Departure\n02 Платформа"},
    {ControlId::PersonnelBox, "Ann Smith - piano\nMark - drums"},
    {ControlId::ArchiveUrlBox, "http://files.example.org/a.rar\nhttp://files.example.org/b.rar"},
};

// Types the fields in list order through StartedForm::Enter. A control that is not in the list is
// not touched, so it keeps its start state, which is how a test gets an empty required field.
void EnterRelease(const StartedForm& started, const std::vector<TypedField>& fields)
{
    for (const TypedField& field : fields) {
        // The literals are UTF-8, so they are decoded explicitly before they are typed as
        // characters.
        started.Enter(field.control, QString::fromUtf8(field.text));
    }
}

} // namespace

// Qt Test runs the private slots one after another, in the order declared here. A slot whose name
// ends in _data is not a test: it fills the table for the slot of the same name without the
// suffix, which then runs once per row and reads the row with QFETCH. The two names must stay in
// step, or the test finds no data.
class ReleaseFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshFormShowsItsStartState();
    void missingSettingsFileIsReportedBeforeTheFormOpensWithAnEmptyList();
    void enterStartsNoCommandOutsidePushButtons_data();
    void enterStartsNoCommandOutsidePushButtons();
    void enterOrSpaceOnAFocusedButtonClicksIt_data();
    void enterOrSpaceOnAFocusedButtonClicksIt();
    void escapeCloseBoxAndExitEndTheFormAtOnce_data();
    void escapeCloseBoxAndExitEndTheFormAtOnce();
    void radioPairsSwapOnEveryClick_data();
    void radioPairsSwapOnEveryClick();
    void inputLimitsHoldForTypingAndPasting_data();
    void inputLimitsHoldForTypingAndPasting();
    void leavingAFieldCapturesItTrimmed_data();
    void leavingAFieldCapturesItTrimmed();
    void reviewBoxWrapsAParagraphIntoThreeTrimmedSlots();
    void archiveUrlBoxKeepsAWideUrlInOneSlot();
    void multiLineBoxesBreakLinesOnlyWithCtrlEnterOrPaste();
    void tabVisitsTheTabStopsInTemplateOrder();
    void clickInsideAGroupBoxReachesTheControl();
    void saveOfAnIncompleteReleaseNamesTheFieldThenFocusesIt_data();
    void saveOfAnIncompleteReleaseNamesTheFieldThenFocusesIt();
    void saveWritesThePostAndLeavesTheFormAsItWas();
    void saveReadsTheOptionControlsAsTheyStand();
    void typedReleaseSavesTheRenderersBytes_data();
    void typedReleaseSavesTheRenderersBytes();
    void contextMenuHoldsTheCommandsWithTheirShortcuts();
};

void ReleaseFormTest::freshFormShowsItsStartState()
{
    StartedForm started;
    // QVERIFY returns from the test function on failure, so nothing below runs against a window
    // that cannot take the focus.
    QVERIFY(started.active);
    const CReleaseFormDlg& form = *started.form;

    QCOMPARE(form.windowTitle(), QStringLiteral("Создание текста новости"));
    QVERIFY(!form.windowIcon().isNull());
    // Typing can begin without a click. The tab order test also relies on this start position, as
    // it presses Tab straight away.
    QCOMPARE(QApplication::focusWidget(), &started.Control<QWidget>(ControlId::AlbumTitleEdit));
    QCOMPARE(started.Control<QLineEdit>(ControlId::LinkTextEdit).text(),
             QStringLiteral("Приятного прослушивания!"));
    for (const ControlId check :
         {ControlId::EmphasizeReviewCheck, ControlId::EmphasizeTrackListCheck,
          ControlId::EmphasizePersonnelCheck, ControlId::AutolinkCheck}) {
        QVERIFY(started.Control<QCheckBox>(check).isChecked());
    }
    QVERIFY(started.Control<QRadioButton>(ControlId::FirstTracklistRadio).isChecked());
    // Both radios of a pair are checked, because a look at the chosen one alone would miss a form
    // that shows the two chosen together.
    QVERIFY(!started.Control<QRadioButton>(ControlId::FirstPersonnelRadio).isChecked());
    QVERIFY(started.Control<QRadioButton>(ControlId::HorizontallyRadio).isChecked());
    QVERIFY(!started.Control<QRadioButton>(ControlId::VerticallyRadio).isChecked());
    // The link text is not among kSingleLineFields: it starts with a greeting, while the fields in
    // this table must start empty.
    for (const SingleLineField& field : kSingleLineFields) {
        QVERIFY(started.Control<QLineEdit>(field.control).text().isEmpty());
    }
    for (const MultiLineField& field : kMultiLineFields) {
        QVERIFY(started.Control<QPlainTextEdit>(field.control).toPlainText().isEmpty());
    }
    // Nothing has been captured yet, so the record must equal a default-constructed one in
    // whatever its comparison covers.
    QCOMPARE(form.record(), ReleaseRecord());
    QVERIFY(started.prompts.messages.empty());

    const QAbstractItemModel& list =
        *started.Control<QAbstractItemView>(ControlId::BiographyListBox).model();
    // The names are read through the model in row order, so the comparison below checks their
    // order as well as their presence.
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        names << list.index(row, 0).data().toString();
    }
    QCOMPARE(names, QStringList({QStringLiteral("Ann Smith"), QStringLiteral("Mark"),
                                 QStringLiteral("Zoe Keating")}));
}

void ReleaseFormTest::missingSettingsFileIsReportedBeforeTheFormOpensWithAnEmptyList()
{
    // The null string stands for no settings file. The braces matter: with parentheses, the line
    // would declare a function that returns a StartedForm.
    StartedForm started{QString()};
    QVERIFY(started.active);
    QCOMPARE(started.prompts.messages,
             std::vector<std::string>({"The File Sleevescribe.ini not found!"}));
    // One entry is recorded per message, and false means that the window was not yet visible when
    // the message came up.
    QCOMPARE(started.prompts.windowVisibleAtMessage, std::vector<bool>({false}));
    QCOMPARE(started.Control<QAbstractItemView>(ControlId::BiographyListBox).model()->rowCount(),
             0);
    // A missing file is reported but does not stop the program: the form still opens, with no
    // names in the list.
    QVERIFY(started.form->isVisible());
}

void ReleaseFormTest::enterStartsNoCommandOutsidePushButtons_data()
{
    // Controls and keys are stored as int, which QFETCH can read back without registering the
    // enumerations as meta types. Return and the keypad's Enter are different key codes in Qt, so
    // the rows cover both.
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("album title") << int(ControlId::AlbumTitleEdit) << int(Qt::Key_Return);
    QTest::newRow("password") << int(ControlId::PasswordEdit) << int(Qt::Key_Return);
    QTest::newRow("link text, keypad") << int(ControlId::LinkTextEdit) << int(Qt::Key_Enter);
    QTest::newRow("review box") << int(ControlId::ReviewBox) << int(Qt::Key_Return);
    QTest::newRow("archive URL box, keypad") << int(ControlId::ArchiveUrlBox) << int(Qt::Key_Enter);
    QTest::newRow("check box") << int(ControlId::EmphasizeReviewCheck) << int(Qt::Key_Return);
    QTest::newRow("radio button") << int(ControlId::VerticallyRadio) << int(Qt::Key_Return);
    QTest::newRow("list box") << int(ControlId::BiographyListBox) << int(Qt::Key_Return);
}

// Presses Enter in a control that is not a push button and checks that nothing reacts: no save
// question, no closed window, no moved focus, no new line in a text box and no changed check mark.
void ReleaseFormTest::enterStartsNoCommandOutsidePushButtons()
{
    QFETCH(int, control);
    QFETCH(int, key);
    StartedForm started;
    QVERIFY(started.active);
    // With a path ready, a save started by mistake would not be taken for a cancelled one. The
    // count of save questions below is what gives it away.
    started.prompts.savePath = started.folder.Path(QStringLiteral("post.txt"));
    // A push button that had the focus took Enter while it had it; it must give it back.
    started.Control<QPushButton>(CReleaseFormDlg::kSaveCorvidHallButton)
        .setFocus(Qt::TabFocusReason);
    auto& widget = started.Control<QWidget>(control);
    widget.setFocus(Qt::MouseFocusReason);
    // The box gets some text first, so that the comparison after the key press shows both that
    // Enter added no line break and that it did not replace the text.
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
        TypeText(*box, QStringLiteral("one line"));
    }
    // QAbstractButton is the common base of check boxes and radio buttons. For the edits, text
    // boxes and the list the cast gives null, and the check of the state is skipped.
    const auto* button = qobject_cast<QAbstractButton*>(&widget);
    const bool checked = button != nullptr && button->isChecked();

    QTest::keyClick(&widget, static_cast<Qt::Key>(key));

    QCOMPARE(started.prompts.saveQuestions, 0);
    QVERIFY(started.form->isVisible());
    // Enter must not act like Tab either: the focus stays where it was.
    QCOMPARE(QApplication::focusWidget(), &widget);
    if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
        QCOMPARE(box->toPlainText(), QStringLiteral("one line"));
    }
    if (button != nullptr) {
        QCOMPARE(button->isChecked(), checked);
    }
}

void ReleaseFormTest::enterOrSpaceOnAFocusedButtonClicksIt_data()
{
    // The button column holds the control number of a push button. A save row expects one question
    // and an open form; the Exit row expects no question and a closed form.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("saveQuestions");
    QTest::addColumn<bool>("open");
    QTest::newRow("Enter on Save (Corvid Hall)") << 4 << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("Space on Save (Corvid Hall)") << 4 << int(Qt::Key_Space) << 1 << true;
    QTest::newRow("keypad Enter on Save (Lantern Square)") << 1 << int(Qt::Key_Enter) << 1 << true;
    QTest::newRow("Space on Save (Lantern Square)") << 1 << int(Qt::Key_Space) << 1 << true;
    QTest::newRow("Enter on Exit") << 2 << int(Qt::Key_Return) << 0 << false;
}

// The counterpart of the test above: once a push button has the focus, Enter and Space must do
// what a mouse click does. No savePath is set, so a save gets as far as its question and ends
// there.
void ReleaseFormTest::enterOrSpaceOnAFocusedButtonClicksIt()
{
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, saveQuestions);
    QFETCH(bool, open);
    StartedForm started;
    QVERIFY(started.active);
    auto& pushButton = started.Control<QPushButton>(button);
    pushButton.setFocus(Qt::TabFocusReason);

    QTest::keyClick(&pushButton, static_cast<Qt::Key>(key));

    // The save-file question was cancelled: nothing more happens.
    QCOMPARE(started.prompts.saveQuestions, saveQuestions);
    // The release is empty here, and yet no message about an empty field appears. A cancelled
    // question ends the save before the fields are checked.
    QVERIFY(started.prompts.messages.empty());
    QCOMPARE(started.form->isVisible(), open);
}

void ReleaseFormTest::escapeCloseBoxAndExitEndTheFormAtOnce_data()
{
    // The text in this column picks the branch in the test. A misspelt value would fall through to
    // the last branch and press Exit, so a new way to close needs its own branch there.
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape while typing in the Review box") << QStringLiteral("escape in review");
    QTest::newRow("Escape in the Album Title edit") << QStringLiteral("escape in title");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Exit button") << QStringLiteral("exit");
}

// Closes a form with half-typed text in one of four ways. Each way must end it once, as rejected,
// without asking about the unsaved text or starting a save.
void ReleaseFormTest::escapeCloseBoxAndExitEndTheFormAtOnce()
{
    QFETCH(QString, how);
    StartedForm started;
    QVERIFY(started.active);
    // The spy has to exist before the form is closed, since it records only the signals sent after
    // its construction.
    QSignalSpy finished(started.form.get(), &QDialog::finished);
    started.Enter(ControlId::AlbumTitleEdit, QStringLiteral("Half typed"));
    // The focus is left in the Review box by intent of the first row: Escape must work from inside
    // a multi-line box, which handles many keys itself.
    started.Enter(ControlId::ReviewBox, QStringLiteral("Half a sentence"));

    if (how == QStringLiteral("escape in review")) {
        QTest::keyClick(&started.Control<QWidget>(ControlId::ReviewBox), Qt::Key_Escape);
    } else if (how == QStringLiteral("escape in title")) {
        // The Review box was filled last, so the focus is brought back to the title before the key
        // is pressed there.
        started.Control<QWidget>(ControlId::AlbumTitleEdit).setFocus();
        QTest::keyClick(&started.Control<QWidget>(ControlId::AlbumTitleEdit), Qt::Key_Escape);
    } else if (how == QStringLiteral("close")) {
        started.form->close();
    } else {
        started.Click(CReleaseFormDlg::kExitButton);
    }

    // Exactly one signal: a close that ran through two paths, such as a rejection followed by a
    // close event, would count two.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(!started.form->isVisible());
    QVERIFY(started.prompts.messages.empty());
    QCOMPARE(started.prompts.saveQuestions, 0);
}

void ReleaseFormTest::radioPairsSwapOnEveryClick_data()
{
    // The two bool columns give the state after the last click, for the first radio of each pair;
    // the second radio must show the opposite.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("trackListFirst");
    QTest::addColumn<bool>("horizontally");
    const int tracklist = int(ControlId::FirstTracklistRadio);
    const int personnel = int(ControlId::FirstPersonnelRadio);
    const int horizontal = int(ControlId::HorizontallyRadio);
    const int vertical = int(ControlId::VerticallyRadio);
    QTest::newRow("First Personnel") << QList<int>{personnel} << false << true;
    QTest::newRow("First Personnel twice") << QList<int>{personnel, personnel} << true << true;
    // Clicking the radio that is already chosen swaps the pair as well, unlike ordinary radio
    // buttons, which would stay as they are. From the start state, one click on either radio gives
    // the same result.
    QTest::newRow("the chosen First Tracklist") << QList<int>{tracklist} << false << true;
    QTest::newRow("Vertically") << QList<int>{vertical} << true << false;
    QTest::newRow("Vertically twice") << QList<int>{vertical, vertical} << true << true;
    QTest::newRow("the chosen Horizontally") << QList<int>{horizontal} << true << false;
    // The pairs are independent: one click in each changes both, and neither click undoes the
    // other.
    QTest::newRow("one of each pair") << QList<int>{personnel, vertical} << false << false;
    // Two clicks per pair, each on the radio not chosen at that moment, lead back to the start
    // state: true, false, true for the first pair, and the same for the second.
    QTest::newRow("back and forth")
        << QList<int>{personnel, tracklist, vertical, horizontal} << true << true;
}

void ReleaseFormTest::radioPairsSwapOnEveryClick()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, trackListFirst);
    QFETCH(bool, horizontally);
    StartedForm started;
    QVERIFY(started.active);

    // The clicks share one form and are not reset in between, so each starts from the state the
    // one before it left.
    for (const int radio : clicks) {
        QTest::mouseClick(&started.Control<QRadioButton>(radio), Qt::LeftButton);
    }

    QCOMPARE(started.Control<QRadioButton>(ControlId::FirstTracklistRadio).isChecked(),
             trackListFirst);
    QCOMPARE(started.Control<QRadioButton>(ControlId::FirstPersonnelRadio).isChecked(),
             !trackListFirst);
    QCOMPARE(started.Control<QRadioButton>(ControlId::HorizontallyRadio).isChecked(), horizontally);
    QCOMPARE(started.Control<QRadioButton>(ControlId::VerticallyRadio).isChecked(), !horizontally);
}

void ReleaseFormTest::inputLimitsHoldForTypingAndPasting_data()
{
    QTest::addColumn<int>("control");
    // The length left after 70 typed and 80 pasted characters: 99 where the field has a limit, or
    // the full 150 where it has none.
    QTest::addColumn<int>("kept");
    for (const SingleLineField& field : kSingleLineFields) {
        // newRow needs a zero-terminated string, while the name is given as a pointer and a
        // length. The QByteArray copies that many characters and adds the terminator.
        const QByteArray name(field.name.data(), static_cast<qsizetype>(field.name.size()));
        QTest::newRow(name.constData()) << int(field.control) << (field.inputLimit > 0 ? 99 : 150);
    }
    // The link text is not in kSingleLineFields, so it gets its row by hand. It has no limit.
    QTest::newRow("linkText") << int(ControlId::LinkTextEdit) << 150;
}

// Checks the limit twice, since typed characters arrive one at a time while pasted text comes as
// one block that has to be cut in the middle.
void ReleaseFormTest::inputLimitsHoldForTypingAndPasting()
{
    QFETCH(int, control);
    QFETCH(int, kept);
    StartedForm started;
    QVERIFY(started.active);
    auto& edit = started.Control<QLineEdit>(control);
    edit.setFocus();
    // The link text starts with a greeting, which would count towards the length.
    edit.clear();

    QTest::keyClicks(&edit, QString(120, QLatin1Char('t')));
    // A limited field stops at 99 of the 120 characters. One without a limit keeps 120, not its
    // table value of 150, hence the minimum.
    QCOMPARE(edit.text().size(), std::min(120, kept));

    edit.clear();
    QTest::keyClicks(&edit, QString(70, QLatin1Char('t')));
    QApplication::clipboard()->setText(QString(80, QLatin1Char('p')));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // In a limited field 70 typed characters leave room for 29 of the 80 pasted ones, which makes
    // 99.
    QCOMPARE(edit.text().size(), kept);
    // The cut falls on the pasted text; what was typed before it stays.
    QVERIFY(edit.text().startsWith(QString(70, QLatin1Char('t'))));
}

void ReleaseFormTest::leavingAFieldCapturesItTrimmed_data()
{
    // The slot column holds the expected Windows-1251 bytes, not text, so a wrong encoding shows
    // up as a difference.
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("spaces around the words")
        << int(ControlId::AlbumNameEdit) << QStringLiteral("  Slow Lights  ")
        << QByteArray("Slow Lights");
    QTest::newRow("only spaces") << int(ControlId::FromEdit) << QStringLiteral("    ")
                                 << QByteArray();
    // Tab moves the focus on, so a tab arrives only by pasting.
    QTest::newRow("pasted tabs stay")
        << int(ControlId::LabelEdit) << QStringLiteral("\tLabel\t") << QByteArray("\tLabel\t");
    QTest::newRow("Cyrillic as Windows-1251")
        << int(ControlId::ArtistEdit) << QStringLiteral(" Аквариум ")
        << QByteArray::fromStdString(Bytes("Аквариум"));
    // Each character without a Windows-1251 form becomes one '?', and the space inside stays, so
    // four characters give four bytes.
    QTest::newRow("no Windows-1251 form becomes '?'")
        << int(ControlId::AlbumTitleEdit) << QStringLiteral("日本 ✓") << QByteArray("?? ?");
    // The typed text has 251 characters, a space and 250 letters. The slot holds 199 letters, not
    // 198, so the leading space is dropped before the text is cut to length.
    QTest::newRow("a long password keeps 199 characters")
        << int(ControlId::PasswordEdit) << QStringLiteral(" ") + QString(250, QLatin1Char('k'))
        << QByteArray(199, 'k');
}

// Enters text in one field, leaves it with Tab and compares the record's slot. The slot must be
// empty before the focus moves and filled after it, which pins the capture to the moment of
// leaving.
void ReleaseFormTest::leavingAFieldCapturesItTrimmed()
{
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(QByteArray, slot);
    StartedForm started;
    QVERIFY(started.active);
    auto& edit = started.Control<QLineEdit>(control);
    edit.setFocus();
    if (typed.contains(QLatin1Char('\t'))) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeText(edit, typed);
    }
    // Finds the table entry that links the control to its slot in the record. The result is
    // dereferenced at once, so a row may name only a control from kSingleLineFields; the link text
    // would not be found.
    const SingleLineField& field =
        *std::find_if(kSingleLineFields.begin(), kSingleLineFields.end(),
                      [control](const SingleLineField& f) { return int(f.control) == control; });
    QVERIFY((started.form->record().*field.slot).IsEmpty());

    QTest::keyClick(&edit, Qt::Key_Tab);

    QVERIFY(QApplication::focusWidget() != &edit);
    QCOMPARE(QByteArray::fromStdString(std::string((started.form->record().*field.slot).Text())),
             slot);
    // Trimming, replacing and cutting affect the record's copy. The edit still shows exactly what
    // was typed, even the full 251 characters of the password row.
    QCOMPARE(edit.text(), typed);
}

// Checks that the record follows the lines as displayed: a paragraph typed without a line break is
// stored as one slot per wrapped line, without the space at which it was wrapped.
void ReleaseFormTest::reviewBoxWrapsAParagraphIntoThreeTrimmedSlots()
{
    StartedForm started;
    QVERIFY(started.active);
    auto& review = started.Control<QPlainTextEdit>(ControlId::ReviewBox);
    const QStringList words =
        QStringLiteral("Recorded live in one long night, the album moves from quiet piano pieces "
                       "to loud guitar songs and back again without a pause")
            .split(QLatin1Char(' '));
    // The width is measured in the box's own font, so the paragraph wraps into three lines
    // whatever font or box size the platform gives.
    const QFontMetrics metrics(review.font());
    QString paragraph;
    // Adds words, starting over when the list runs out, until the text is at least two and a half
    // box widths long. That fills two lines and part of a third, with room to spare for the ragged
    // ends of wrapped lines.
    for (int at = 0; metrics.horizontalAdvance(paragraph) < review.viewport()->width() * 5 / 2;
         ++at) {
        paragraph +=
            (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + words.at(at % words.size());
    }
    review.setFocus();
    TypeText(review, paragraph);
    // One block and three layout lines: the breaks come from wrapping alone. These are checked
    // first, so a failure here points to the setup and not to the capture.
    QCOMPARE(review.document()->blockCount(), 1);
    QCOMPARE(review.document()->firstBlock().layout()->lineCount(), 3);

    QTest::keyClick(&review, Qt::Key_Tab);

    const auto& slots = started.form->record().review;
    QStringList captured;
    for (int k = 0; k < 3; ++k) {
        const QString line = Windows1251ToQString(slots[static_cast<std::size_t>(k)].Text());
        QVERIFY(!line.isEmpty());
        QVERIFY(!line.startsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1Char(' ')));
        captured << line;
    }
    // Joining the slots with single spaces must give back the paragraph, so no word was lost,
    // doubled or split at a wrap.
    QCOMPARE(captured.join(QLatin1Char(' ')), paragraph);
    QVERIFY(slots[3].IsEmpty());
    QCOMPARE(UsedSlotCount(slots), 3);
}

// The Archive URL box scrolls sideways instead of wrapping, so a URL wider than the box stays
// one working link in the post.
void ReleaseFormTest::archiveUrlBoxKeepsAWideUrlInOneSlot()
{
    StartedForm started;
    QVERIFY(started.active);
    auto& box = started.Control<QPlainTextEdit>(ControlId::ArchiveUrlBox);
    const QString wide = QStringLiteral("http://files.example.org/") +
                         QString(150, QLatin1Char('x')) + QStringLiteral(".rar");
    // Makes sure that the URL really is too wide for the box. If it fitted, the test would pass
    // even with wrapping turned on.
    QVERIFY(QFontMetrics(box.font()).horizontalAdvance(wide) > box.viewport()->width());
    box.setFocus();
    TypeText(box, wide + QStringLiteral("\nhttp://files.example.org/2.rar"));

    // Moves the focus directly instead of with Tab: the capture depends on the box losing the
    // focus, not on the key that caused it.
    started.Control<QWidget>(ControlId::AlbumTitleEdit).setFocus();

    const auto& slots = started.form->record().archiveUrls;
    // The 179 characters stay together in the first slot, and the next typed line starts the
    // second. Two used slots rule out a wrapped remainder elsewhere.
    QCOMPARE(slots[0].Text(), ToWindows1251(wide));
    QCOMPARE(slots[1].Text(), std::string_view("http://files.example.org/2.rar"));
    QCOMPARE(UsedSlotCount(slots), 2);
}

// Tells apart the keys that change the text from those that do not. Ctrl+Enter and pasted line
// ends break a line, and Ctrl+Tab inserts a tab; Enter and Shift+Enter do nothing, and Tab leaves
// the box.
void ReleaseFormTest::multiLineBoxesBreakLinesOnlyWithCtrlEnterOrPaste()
{
    StartedForm started;
    QVERIFY(started.active);
    auto& tracks = started.Control<QPlainTextEdit>(ControlId::TrackListBox);
    tracks.setFocus();
    QTest::keyClick(&tracks, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&tracks, Qt::Key_Return);
    QTest::keyClick(&tracks, Qt::Key_Return, Qt::ShiftModifier);
    TypeText(tracks, QStringLiteral("01 One"));
    // The clipboard mixes line ends on purpose: "\r\n" and "\n" must each give one line break.
    QApplication::clipboard()->setText(QStringLiteral("\r\n02 Two\n\n03 Three"));
    QTest::keyClick(&tracks, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&tracks, Qt::Key_Tab, Qt::ControlModifier);
    // The single break at the start comes from Ctrl+Enter; had Enter or Shift+Enter worked too,
    // there would be more. The tab at the end comes from Ctrl+Tab, which also left the focus in
    // the box.
    QCOMPARE(tracks.toPlainText(), QStringLiteral("\n01 One\n02 Two\n\n03 Three\t"));
    QCOMPARE(QApplication::focusWidget(), &tracks);

    QTest::keyClick(&tracks, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), &started.Control<QWidget>(ControlId::PersonnelBox));
    const auto& slots = started.form->record().trackList;
    // The empty first line takes no slot, so "01 One" lands in slot 0. The empty line between the
    // second and third tracks does keep its place, as slot 2.
    QCOMPARE(slots[0].Text(), std::string_view("01 One"));
    QCOMPARE(slots[1].Text(), std::string_view("02 Two"));
    QVERIFY(slots[2].IsEmpty());
    // As in the single-line fields, a tab at the end is not trimmed.
    QCOMPARE(slots[3].Text(), std::string_view("03 Three\t"));
    // The count runs to the last slot in use, so it is 4 although slot 2 is empty.
    QCOMPARE(UsedSlotCount(slots), 4);
}

// Walks once around the form with Tab and compares the object names. The radio buttons and the
// biography list are not in the expected round, so Tab must pass them by.
void ReleaseFormTest::tabVisitsTheTabStopsInTemplateOrder()
{
    StartedForm started;
    QVERIFY(started.active);
    // The round begins after the Album Title edit, which has the focus at the start, and so that
    // edit comes last.
    const QStringList expected = {
        QStringLiteral("coverUrlLineEdit"),
        QStringLiteral("artistLineEdit"),
        QStringLiteral("albumNameLineEdit"),
        QStringLiteral("recDateLineEdit"),
        QStringLiteral("issueDateLineEdit"),
        QStringLiteral("labelLineEdit"),
        QStringLiteral("formatLineEdit"),
        QStringLiteral("archiveSizeLineEdit"),
        QStringLiteral("fromLineEdit"),
        QStringLiteral("reviewTextEdit"),
        QStringLiteral("trackListTextEdit"),
        QStringLiteral("personnelTextEdit"),
        QStringLiteral("archiveUrlsTextEdit"),
        QStringLiteral("saveLanternSquarePushButton"),
        QStringLiteral("exitPushButton"),
        QStringLiteral("saveCorvidHallPushButton"),
        QStringLiteral("linkTextLineEdit"),
        QStringLiteral("passwordLineEdit"),
        QStringLiteral("emphasizeReviewCheckBox"),
        QStringLiteral("emphasizeTrackListCheckBox"),
        QStringLiteral("emphasizePersonnelCheckBox"),
        QStringLiteral("autolinkCheckBox"),
        QStringLiteral("albumTitleLineEdit"),
    };
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        // The key goes to whichever widget has the focus now, so each step depends on the one
        // before; after a wrong turn the later names differ too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);

    // From the Album Title edit, one step back must reach the last stop of the round, so the order
    // wraps around in both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("autolinkCheckBox"));
}

// The group boxes come after their controls in the template; a click through the window must still
// reach the control under the pointer.
void ReleaseFormTest::clickInsideAGroupBoxReachesTheControl()
{
    StartedForm started;
    QVERIFY(started.active);
    for (const ControlId id :
         {ControlId::ReviewBox, ControlId::ArchiveUrlBox, ControlId::VerticallyRadio}) {
        auto& widget = started.Control<QWidget>(id);
        // The click below is given in the window's coordinates, so the control's centre is
        // converted from its own to the form's.
        const QPoint centre = widget.mapTo(started.form.get(), widget.rect().center());
        // Sent to the window, not to the widget: Qt then has to find the control under the point
        // itself. A click sent straight to the widget would succeed even with a group box lying on
        // top.
        QTest::mouseClick(started.form->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(QApplication::focusWidget(), &widget);
    }
    // The focus alone would not prove a full click; the radio must also have changed its state.
    QVERIFY(started.Control<QRadioButton>(ControlId::VerticallyRadio).isChecked());
}

void ReleaseFormTest::saveOfAnIncompleteReleaseNamesTheFieldThenFocusesIt_data()
{
    // The left column lists the controls to leave empty, the other two the expected message and
    // the control that gets the focus afterwards.
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const auto id = [](ControlId control) { return int(control); };
    QTest::newRow("nothing typed")
        << QList<int>{id(ControlId::AlbumTitleEdit)}
        << QStringLiteral("The Field 'Album Title' is empty!") << id(ControlId::AlbumTitleEdit);
    QTest::newRow("artist") << QList<int>{id(ControlId::ArtistEdit)}
                            << QStringLiteral("The Field 'Artist' is empty")
                            << id(ControlId::ArtistEdit);
    // kCompleteRelease has no issue date, so leaving out the recording date empties both. One of
    // the two is enough, as the complete release saves without the other.
    QTest::newRow("both dates") << QList<int>{id(ControlId::RecDateEdit)}
                                << QStringLiteral("Fields 'Rec. Date' and 'Issue Date' are empty")
                                << id(ControlId::RecDateEdit);
    QTest::newRow("track list") << QList<int>{id(ControlId::TrackListBox)}
                                << QStringLiteral("The Field 'Track List' is empty")
                                << id(ControlId::TrackListBox);
    // Two fields are empty but a single message is expected: the format is checked before the
    // archive URLs, and the first gap ends the check.
    QTest::newRow("archive URLs and the format")
        << QList<int>{id(ControlId::ArchiveUrlBox), id(ControlId::FormatEdit)}
        << QStringLiteral("The Field 'Format' is empty") << id(ControlId::FormatEdit);
}

// Fills in a release with gaps, tries to save it and follows the order of events: the file
// question, then the message, then the move of the focus. No file may be written, although a path
// was chosen.
void ReleaseFormTest::saveOfAnIncompleteReleaseNamesTheFieldThenFocusesIt()
{
    QFETCH(QList<int>, left);
    QFETCH(QString, message);
    QFETCH(int, focus);
    StartedForm started;
    QVERIFY(started.active);
    std::vector<TypedField> fields;
    // The row for an untouched form is recognised by its message. Its field list stays empty and
    // its left column is not used, so a change to that text in the table must be made here as
    // well.
    if (message != QStringLiteral("The Field 'Album Title' is empty!")) {
        std::copy_if(
            kCompleteRelease.begin(), kCompleteRelease.end(), std::back_inserter(fields),
            [&left](const TypedField& field) { return !left.contains(int(field.control)); });
    }
    EnterRelease(started, fields);
    const auto post = started.folder.Path(QStringLiteral("post.txt"));
    started.prompts.savePath = post;

    started.Click(CReleaseFormDlg::kSaveCorvidHallButton);

    // The question comes before the fields are checked, so it is counted even though the save then
    // fails.
    QCOMPARE(started.prompts.saveQuestions, 1);
    QCOMPARE(started.prompts.messages, std::vector<std::string>({ToWindows1251(message)}));
    // The focus moves once the message has been closed.
    QCOMPARE(
        started.prompts.focusAtMessage,
        std::vector<QWidget*>({&started.Control<QWidget>(CReleaseFormDlg::kSaveCorvidHallButton)}));
    QCOMPARE(QApplication::focusWidget(), &started.Control<QWidget>(focus));
    // A refused save must not leave an empty or partly written file behind.
    QVERIFY(!std::filesystem::exists(post));
    QVERIFY(started.form->isVisible());
}

// Saves the same complete release five times, once cancelled and twice for each site. Repeated
// saves must give the same bytes, and neither the record nor the controls may change.
void ReleaseFormTest::saveWritesThePostAndLeavesTheFormAsItWas()
{
    StartedForm started;
    QVERIFY(started.active);
    EnterRelease(started, kCompleteRelease);
    // One option is moved away from its start state, so a save that reset the form to its defaults
    // would be noticed at the end.
    QTest::mouseClick(&started.Control<QCheckBox>(ControlId::EmphasizeTrackListCheck),
                      Qt::LeftButton);
    // A copy, not a reference: a reference would follow any change made by the saves and compare
    // equal to itself.
    const ReleaseRecord before = started.form->record();

    // No path means that the question is cancelled, which must be silent.
    started.prompts.savePath = std::nullopt;
    started.Click(CReleaseFormDlg::kSaveCorvidHallButton);
    QVERIFY(started.prompts.messages.empty());

    for (const int button :
         {CReleaseFormDlg::kSaveCorvidHallButton, CReleaseFormDlg::kSaveLanternSquareButton}) {
        const auto first = started.folder.Path(QStringLiteral("first-%1.txt").arg(button));
        const auto second = started.folder.Path(QStringLiteral("second-%1.txt").arg(button));
        started.prompts.savePath = first;
        started.Click(button);
        started.prompts.savePath = second;
        started.Click(button);

        QVERIFY(started.prompts.messages.empty());
        const auto bytes = ReadFileBytes(first);
        QVERIFY(bytes.has_value());
        // The track title has to be in the file as Windows-1251 bytes; its UTF-8 form would not
        // match.
        QVERIFY(bytes->find(Bytes("Платформа")) != std::string::npos);
        QVERIFY(bytes->ends_with("\r\n"));
        // Saving again without an edit gives an identical file, so the first save left nothing
        // behind that alters the next.
        QCOMPARE(ReadFileBytes(second), bytes);
    }
    // One cancelled question plus two saves for each of the two buttons.
    QCOMPARE(started.prompts.saveQuestions, 5);
    QVERIFY(started.form->isVisible());
    QVERIFY(started.form->record() == before);
    QCOMPARE(started.Control<QPlainTextEdit>(ControlId::TrackListBox).toPlainText(),
             QStringLiteral("01 Departure\n02 Платформа"));
    QVERIFY(!started.Control<QCheckBox>(ControlId::EmphasizeTrackListCheck).isChecked());
}

// Reads the options through a FormExportHost placed on the form's controls, without saving. First
// the untouched form must match the default ExportOptions, then a changed one must match the
// changes.
void ReleaseFormTest::saveReadsTheOptionControlsAsTheyStand()
{
    StartedForm started;
    QVERIFY(started.active);
    FormExportHost host(started.form->controls(), started.prompts);
    // Ties two sets of defaults together: if the form's start state or the defaults of
    // ExportOptions change alone, this fails.
    QCOMPARE(host.ReadExportOptions(), ExportOptions());

    // Each click turns one option away from its default. The Track List check is left out, so its
    // default must survive while its neighbours change.
    for (const ControlId control :
         {ControlId::EmphasizeReviewCheck, ControlId::EmphasizePersonnelCheck,
          ControlId::FirstPersonnelRadio, ControlId::VerticallyRadio, ControlId::AutolinkCheck}) {
        QTest::mouseClick(&started.Control<QWidget>(control), Qt::LeftButton);
    }
    auto& linkText = started.Control<QLineEdit>(ControlId::LinkTextEdit);
    linkText.setFocus();
    linkText.selectAll();
    // The focus stays in the edit after this, so the option must come from the control itself and
    // not from a capture on leaving.
    TypeText(linkText, QStringLiteral("  Скачать  "));

    ExportOptions expected;
    expected.emphasizeReview = false;
    expected.emphasizePersonnel = false;
    expected.trackListFirst = false;
    expected.urlsHorizontal = false;
    expected.autolinkArtists = false;
    // Unlike the record's fields, the link text keeps the spaces around it.
    expected.linkText = Bytes("  Скачать  ");
    QCOMPARE(host.ReadExportOptions(), expected);
}

void ReleaseFormTest::typedReleaseSavesTheRenderersBytes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("site");
    QTest::newRow("Corvid Hall") << CReleaseFormDlg::kSaveCorvidHallButton
                                 << QStringLiteral("corvid-hall");
    QTest::newRow("Lantern Square")
        << CReleaseFormDlg::kSaveLanternSquareButton << QStringLiteral("lantern-square");
}

// Compares two ways to the same post: the render program reads the example release from its file,
// while the form gets it typed in. The saved file and the program's output must agree byte for
// byte, for the same site and settings.
void ReleaseFormTest::typedReleaseSavesTheRenderersBytes()
{
    QFETCH(int, button);
    QFETCH(QString, site);
    // The two SLEEVESCRIBE_ macros must expand to string literals, as QStringLiteral accepts
    // nothing else.
    const QString examples = QStringLiteral(SLEEVESCRIBE_EXAMPLES);
    const QString releasePath = examples + QStringLiteral("/release.json");
    const QString settingsPath = examples + QStringLiteral("/Sleevescribe.ini");

    QProcess renderer;
    renderer.start(
        QStringLiteral(SLEEVESCRIBE_RENDER_PROGRAM),
        {QStringLiteral("--site"), site, QStringLiteral("--settings"), settingsPath, releasePath});
    // Waits up to 30 seconds. The exit code and the output are meaningful only after the program
    // has ended.
    QVERIFY(renderer.waitForFinished(30000));
    QCOMPARE(renderer.exitCode(), 0);
    const QByteArray rendered = renderer.readAllStandardOutput();
    // Guards against a comparison of two empty or nearly empty posts, which would pass without
    // showing anything.
    QVERIFY(rendered.size() > 500);

    // The parts are built by hand because this test needs the example settings. The folder comes
    // first, with its settings file added before the biography list is created, and so it also
    // outlives the list and the form.
    WorkingFolder folder;
    folder.AddSettingsFile(settingsPath);
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QFile release(releasePath);
    QVERIFY(release.open(QIODevice::ReadOnly));
    EnterReleaseFile(form, QJsonDocument::fromJson(release.readAll()).object());
    const auto post = folder.Path(QStringLiteral("post.txt"));
    // Set after the typing and before the click, as the save asks for its file as soon as the
    // button is pressed.
    prompts.savePath = post;

    QTest::mouseClick(&form.controls().Get<QPushButton>(button), Qt::LeftButton);

    QVERIFY(prompts.messages.empty());
    const auto saved = ReadFileBytes(post);
    QVERIFY(saved.has_value());
    QCOMPARE(QByteArray::fromStdString(*saved), rendered);
}

// Opens the context menu with a right-click event, reads its entries and shortcuts through the
// chooser and picks the last entry, which must send aboutRequested once.
void ReleaseFormTest::contextMenuHoldsTheCommandsWithTheirShortcuts()
{
    StartedForm started;
    QVERIFY(started.active);
    QSignalSpy about(started.form.get(), &CReleaseFormDlg::aboutRequested);
    // Must be in place before the event is sent, since it has to meet the menu that the event
    // opens. Its argument is the entry to choose, with the '&' of its mnemonic.
    const PopupMenuChooser reader(QStringLiteral("&About Sleevescribe..."));

    // A right-click on the form itself, between its controls.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 started.form->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(started.form.get(), &rightClick);

    // The empty strings are the separators, which take a place in the list just as commands do.
    QCOMPARE(reader.entries,
             QStringList({QStringLiteral("&New Release"), QStringLiteral("&Open Draft..."),
                          QStringLiteral("&Save Draft..."),
                          QStringLiteral("&Reopen Last Closed Release"), QString(),
                          QStringLiteral("Import from Music Files..."),
                          QStringLiteral("Import from a CUE Sheet or Music Files..."), QString(),
                          QStringLiteral("&Preview"), QString(),
                          QStringLiteral("&About Sleevescribe...")}));
    // Matches the entries above by position. An empty string here belongs either to a separator or
    // to a command without a shortcut, such as the CUE sheet import and the About entry.
    QCOMPARE(
        reader.shortcuts,
        QStringList({QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+S"),
                     QStringLiteral("Ctrl+Shift+T"), QString(), QStringLiteral("Ctrl+I"), QString(),
                     QString(), QStringLiteral("Ctrl+P"), QString(), QString()}));
    // Eight is the number of commands, eleven entries less three separators, and not the six that
    // have a shortcut.
    QCOMPARE(reader.shortcutsShown, 8);
    QCOMPARE(about.count(), 1);
}

// Supplies the main function, which creates the QApplication and runs the tests. The class is
// defined in a .cpp file with Q_OBJECT, so the generated moc code has to be included below it to
// link.
QTEST_MAIN(ReleaseFormTest)
#include "ReleaseFormTest.moc"
