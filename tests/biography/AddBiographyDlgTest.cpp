/*
 * Drives the dialog for biography references with simulated keys and clicks and checks its texts,
 * focus and prompts and the bytes of the settings file. A test writes the settings into a fresh
 * temporary folder, opens the dialog modally through RunDialog, acts from inside its event loop,
 * and compares the outcome once the loop has ended. Prompts go to a recording object that also
 * supplies the answers, so no message box waits for a user. The expected files are put together
 * from fixed pieces, which shows exactly where a key was written.
 */
#include "ui/AddBiographyDlg.h"

#include "FormTestSupport.h"
#include "SettingsFolder.h"
#include "ui/Windows1251QString.h"

#include <functional>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

// Settings as users keep them, CR LF line ends, Personnel between the site sections; a new key
// belongs right after Personnel's last key. The Cyrillic name is Анна Петрова.
const std::string kHead = "[XXBB]\r\nTitleBeg=[b]\r\n\r\n[Personnel]\r\nZoe=UZ\r\n"
                          "\xC0\xED\xED\xE0_\xCF\xE5\xF2\xF0\xEE\xE2\xE0=UA\r\n";
// Stands between kHead and kTail, either as a reference already known or as the line that adding
// Ann Smith must produce. The underscore in the key stands for the space in the name.
const std::string kKnown = "Ann_Smith=U1\r\n";
// The blank line belongs to this piece, so a new key has to land before it and not just before the
// next section.
const std::string kTail = "\r\n[UCOZ]\r\nTitleBeg=[size=4]\r\n";

// QCOMPARE can print a QByteArray when the two sides differ, which makes a wrong file readable in
// the test log.
QByteArray Bytes(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

// Goes into an edit and puts text there as the keyboard would, or as a paste for what the keyboard
// cannot type.
void Enter(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    if (text.contains(QLatin1Char('\t'))) {
        edit.insert(text);
    } else {
        TypeText(edit, text);
    }
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, which prepares every run, and the
// slots ending in _data, which supply the rows for the test of the same name. One object serves
// them all, so its fields carry over unless init resets them.
class AddBiographyDlgTest : public QObject
{
    Q_OBJECT

private:
    // Runs the dialog modally with `whileOpen` as the first thing its loop does; false when the
    // loop never ran.
    bool RunDialog(const std::function<void(CAddBiographyDlg&)>& whileOpen,
                   const QString& edited = {})
    {
        CAddBiographyDlg dialog(folder_->directory(), messages_, nullptr);
        bool ran = false;
        // Started here, the timer fires only once a modal loop runs.
        QTimer timer;
        // Without this a timer of 0 ms would fire again whenever whileOpen lets events run, and
        // start it a second time.
        timer.setSingleShot(true);
        // The captured locals outlive the call, as the modal loop ends before RunDialog returns.
        connect(&timer, &QTimer::timeout, [&] {
            ran = true;
            // QApplication::focusWidget() is null while no window of the program is active, so the
            // focus checks need this wait.
            if (QTest::qWaitForWindowActive(&dialog)) {
                whileOpen(dialog);
            } else {
                // QFAIL records the failure and returns from this branch of the lambda alone, so
                // the dialog is still open at that point.
                QFAIL("the dialog never became active");
            }
            // A failed check inside whileOpen returns only from whileOpen, and many tests leave
            // the dialog open on purpose. Closing it here lets the modal call return in both
            // cases; otherwise the test would hang. It also means that a dialog left open ends as
            // Rejected.
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        timer.start(0);
        // An empty name opens the dialog for adding, any other for editing the reference of that
        // name.
        result_ = edited.isEmpty() ? dialog.DoModal() : dialog.DoModalEdit(edited);
        // Copied now because the dialog is destroyed when this method returns.
        writtenName_ = dialog.writtenName();
        // True says only that the loop ran; checks that failed inside it are already recorded by
        // Qt Test.
        return ran;
    }

    // The values of ReferenceFocus serve as control ids too, so one number finds an edit here and
    // names the expected focus in the table below.
    static QLineEdit& NameEdit(const CAddBiographyDlg& dialog)
    {
        return dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::NameEdit));
    }
    static QLineEdit& UrlEdit(const CAddBiographyDlg& dialog)
    {
        return dialog.controls().Get<QLineEdit>(static_cast<int>(ReferenceFocus::UrlEdit));
    }
    static QPushButton& Button(const CAddBiographyDlg& dialog, int id)
    {
        return dialog.controls().Get<QPushButton>(id);
    }
    // Clicks as a mouse would instead of calling the dialog, so the focus moves as it does for a
    // user; after a successful save the tests expect it on this button.
    static void Save(const CAddBiographyDlg& dialog)
    {
        QTest::mouseClick(&Button(dialog, CAddBiographyDlg::kSaveButton), Qt::LeftButton);
    }

    // Held by pointer so that init can replace the whole folder between tests.
    std::unique_ptr<SettingsFolder> folder_;
    RecordingPrompts messages_;
    // Neither Rejected (0) nor Accepted (1), so a result that was never set matches no
    // expectation.
    int result_ = -1;
    QString writtenName_;

    // The messages shown and the questions asked, in Windows-1251.
    std::vector<std::string> ShownOrAsked() const
    {
        // Messages come first and questions after them, whatever their order on screen; the tests
        // that use this list expect one entry at most.
        std::vector<std::string> all = messages_.messages;
        for (const QString& question : messages_.questions) {
            all.push_back(ToWindows1251(question));
        }
        return all;
    }

private Q_SLOTS:
    // Qt Test calls this before each test and before each row of a table, so no row sees the file
    // or the prompts of the one before.
    void init()
    {
        folder_ = std::make_unique<SettingsFolder>();
        messages_ = RecordingPrompts();
        result_ = -1;
        writtenName_.clear();
    }

    void opensAsTheTemplateSays()
    {
        folder_->WriteSettings(kHead + kTail);
        QVERIFY(RunDialog([](CAddBiographyDlg& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Biography Reference"));
            // QFontInfo tells the font really in use, not the one asked for, so this needs
            // Liberation Sans to be installed.
            QCOMPARE(QFontInfo(dialog.font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(QApplication::focusWidget(), &NameEdit(dialog));
            QVERIFY(NameEdit(dialog).text().isEmpty() && UrlEdit(dialog).text().isEmpty());
            QVERIFY(!Button(dialog, CAddBiographyDlg::kDefaultCommandButton).isVisible());

            // The focus starts in the name edit, so four steps that end there again show that the
            // ring holds these four controls and no other.
            const std::vector<QWidget*> tabOrder = {
                &UrlEdit(dialog), &Button(dialog, CAddBiographyDlg::kSaveButton),
                &Button(dialog, CAddBiographyDlg::kExitButton), &NameEdit(dialog)};
            for (QWidget* next : tabOrder) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }

            // The limits hold for typing and for inserted text alike: of 120 typed characters 99
            // stay, of 300 inserted ones 255.
            TypeText(NameEdit(dialog), QString(120, QLatin1Char('n')));
            QCOMPARE(NameEdit(dialog).text(), QString(99, QLatin1Char('n')));
            UrlEdit(dialog).insert(QString(300, QLatin1Char('u')));
            QCOMPARE(UrlEdit(dialog).text(), QString(255, QLatin1Char('u')));
        }));
        QCOMPARE(result_, int(QDialog::Rejected));
        QVERIFY(messages_.messages.empty());
    }

    void withoutSettingsFileShowsTheMessageAndNeverOpens()
    {
        // The modal call returns before any loop runs, so the timer never fires and RunDialog
        // gives false.
        QVERIFY(!RunDialog([](CAddBiographyDlg&) {}));
        QCOMPARE(result_, int(QDialog::Rejected));
        QCOMPARE(messages_.messages,
                 std::vector<std::string>{"The File Sleevescribe.ini not found!"});
        // Looking for the settings must not create them.
        QVERIFY(!std::filesystem::exists(folder_->settingsPath()));
    }

    // Each row is one attempt to add a reference. It fills either message or line, never both: a
    // refusal leaves the file alone, and a successful save shows nothing.
    void savesOrRefusesOneReference_data()
    {
        QTest::addColumn<bool>("annSmithKnown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("message"); // Windows-1251; empty for none
        QTest::addColumn<int>("focus");          // a control, or 0 for the Save button
        QTest::addColumn<QByteArray>("line");    // the key line the file gains; empty for none

        const int name = static_cast<int>(ReferenceFocus::NameEdit);
        const int url = static_cast<int>(ReferenceFocus::UrlEdit);
        // This name is already in kHead, as Windows-1251 bytes with an underscore for the space.
        const QString anna = QStringLiteral("Анна Петрова");
        // The outer blanks go and the inner one becomes an underscore: "  Ann Smith  " is stored
        // as Ann_Smith.
        QTest::newRow("trimmed name with spaces written with underscores")
            << false << QStringLiteral("  Ann Smith  ") << QStringLiteral("U1") << QByteArray() << 0
            << QByteArray("Ann_Smith=U1");
        // The stored key Ann_Smith matches "ann smith", as the case of Latin letters does not
        // count; the question repeats the name as typed. No answer is prepared here, and the
        // dialog stays in adding mode with the typed texts.
        QTest::newRow("known name in other case")
            << true << QStringLiteral("ann smith") << QStringLiteral("U2")
            << QByteArray("Artist ann smith exist!\nEdit that reference instead?") << name
            << QByteArray();
        // Only blanks turn into underscores; a tab inside the name goes into the key as it is.
        QTest::newRow("tab inside the name kept in the key")
            << false << QStringLiteral("Ann\tSmith") << QStringLiteral("U1") << QByteArray() << 0
            << QByteArray("Ann\tSmith=U1");
        // Trimming a name takes off blanks but not tabs, so the closing tab is still there to be
        // refused.
        QTest::newRow("name ending in a tab")
            << false << QStringLiteral("Ann Smith\t") << QStringLiteral("U1")
            << QByteArray(
                   "Artist Ann Smith\t can't be stored in Sleevescribe.ini: a name can't end "
                   "with a tab.")
            << name << QByteArray();
        // Characters are counted from one: A, C and then '=' as the third.
        QTest::newRow("name holding an equals sign")
            << false << QStringLiteral("AC=DC") << QStringLiteral("U1")
            << QByteArray("Artist AC=DC can't be stored in Sleevescribe.ini: '=' (character 3) "
                          "would end the name there.")
            << name << QByteArray();
        // Stored, it would be a reference for "Bj?rk".
        QTest::newRow("name holding a character the code page lacks")
            << false << QStringLiteral("Björk") << QStringLiteral("U1")
            << QByteArray("Artist Bj?rk can't be stored in Sleevescribe.ini: character 3 has no "
                          "Windows-1251 form.")
            << name << QByteArray();
        // For the URL, unlike the name, tabs count as blank, so this mixture is an empty field.
        QTest::newRow("url of blanks and tabs")
            << false << QStringLiteral("Bob") << QStringLiteral("  \t \t ")
            << QByteArray("Field 'URL' is empty") << url << QByteArray();
        // Both fields are empty here, and only the name is reported: checking stops at the first
        // fault.
        QTest::newRow("empty name before empty url")
            << false << QStringLiteral("   ") << QString()
            << QByteArray("Field 'Artistname' is empty") << name << QByteArray();
        // The search for a known name comes before the check for an empty URL, so a user who types
        // only the name is still offered the stored reference.
        QTest::newRow("known name before empty url")
            << true << QStringLiteral("Ann Smith") << QString()
            << QByteArray("Artist Ann Smith exist!\nEdit that reference instead?") << name
            << QByteArray();
        QTest::newRow("known cyrillic name") << false << anna << QStringLiteral("U2")
                                             << QByteArray(("Artist " + ToWindows1251(anna) +
                                                            " exist!\nEdit that reference instead?")
                                                               .c_str())
                                             << name << QByteArray();
        // Case is ignored for Latin letters only. The Cyrillic name in small letters does not
        // match the stored one, so it becomes a key of its own.
        QTest::newRow("cyrillic case variant written as a new key")
            << false << anna.toLower() << QStringLiteral("U2") << QByteArray() << 0
            << QByteArray(
                   (ToWindows1251(anna.toLower().replace(QLatin1Char(' '), QLatin1Char('_'))) +
                    "=U2")
                       .c_str());
    }

    void savesOrRefusesOneReference()
    {
        QFETCH(bool, annSmithKnown);
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QByteArray, message);
        QFETCH(int, focus);
        QFETCH(QByteArray, line);
        const std::string before = kHead + (annSmithKnown ? kKnown : "") + kTail;
        folder_->WriteSettings(before);

        QVERIFY(RunDialog([&](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), name);
            Enter(UrlEdit(dialog), url);
            Save(dialog);
            QWidget* focused = focus == 0 ? &Button(dialog, CAddBiographyDlg::kSaveButton)
                                          : dialog.controls().Find(focus);
            QCOMPARE(QApplication::focusWidget(), focused);
            // In adding mode the dialog stays open after a save as well as after a refusal, ready
            // for another reference.
            QVERIFY(dialog.isVisible());
            const bool written = !line.isEmpty();
            // A save empties both edits, while a refusal keeps the texts exactly as typed, with
            // their outer blanks.
            QCOMPARE(NameEdit(dialog).text(), written ? QString() : name);
            QCOMPARE(UrlEdit(dialog).text(), written ? QString() : url);
        }));
        const std::vector<std::string> shown =
            message.isEmpty() ? std::vector<std::string>{}
                              : std::vector<std::string>{message.toStdString()};
        QCOMPARE(ShownOrAsked(), shown);
        // The new line follows the last key of Personnel, which is Ann_Smith where that is known
        // and the Cyrillic name otherwise, and precedes the blank line that opens kTail.
        const std::string after = line.isEmpty() ? before
                                                 : kHead + (annSmithKnown ? kKnown : "") +
                                                       line.toStdString() + "\r\n" + kTail;
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(after));
    }

    // The dialog stays open between saves, so the names it checks against must include those it
    // wrote itself.
    void testsTheSecondReferenceOfAVisitAgainstTheFirst()
    {
        folder_->WriteSettings(kHead + kTail);
        QVERIFY(RunDialog([this](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), QStringLiteral("Ann Smith"));
            Enter(UrlEdit(dialog), QStringLiteral("U1"));
            Save(dialog);
            QVERIFY(NameEdit(dialog).text().isEmpty() && UrlEdit(dialog).text().isEmpty());
            QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kKnown + kTail));

            // Differs only in case from the name saved a moment ago.
            Enter(NameEdit(dialog), QStringLiteral("ANN SMITH"));
            Enter(UrlEdit(dialog), QStringLiteral("U2"));
            Save(dialog);
            QCOMPARE(ShownOrAsked(), std::vector<std::string>{"Artist ANN SMITH exist!\nEdit that "
                                                              "reference instead?"});

            // The refusal left its texts in the edits, so they are emptied before the next
            // reference goes in.
            NameEdit(dialog).clear();
            Enter(NameEdit(dialog), QStringLiteral("Bob"));
            UrlEdit(dialog).clear();
            Enter(UrlEdit(dialog), QStringLiteral("U3"));
            Save(dialog);
            QVERIFY(NameEdit(dialog).text().isEmpty() && UrlEdit(dialog).text().isEmpty());
        }));
        // Still the one question from ANN SMITH; saving Bob asked nothing.
        QCOMPARE(ShownOrAsked().size(), std::size_t{1});
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kKnown + "Bob=U3\r\n" + kTail));
    }

    void showsARefusedNameAsTyped()
    {
        folder_->WriteSettings(kHead + kTail);
        QVERIFY(RunDialog([](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), QStringLiteral("  Björk Guðmundsdóttir"));
            Enter(UrlEdit(dialog), QStringLiteral("U1"));
            Save(dialog);
        }));
        // The recorded texts are compared in Unicode, since the Windows-1251 form would show
        // "Bj?rk". The position counts from the trimmed name: ö is the third character of "Björk",
        // although two blanks were typed before it.
        QCOMPARE(messages_.texts,
                 std::vector<QString>{QStringLiteral(
                     "Artist Björk Guðmundsdóttir can't be stored in Sleevescribe.ini: character 3 "
                     "has no Windows-1251 form.")});
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kTail));
    }

    void aKnownNameCanBeEditedInstead()
    {
        folder_->WriteSettings(kHead + kKnown + kTail);
        // Answers the coming question with yes.
        messages_.answers = {true};
        QVERIFY(RunDialog([this](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), QStringLiteral("ann smith"));
            Enter(UrlEdit(dialog), QStringLiteral("U9"));
            Save(dialog);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Biography Reference"));
            // The dialog turns into an edit of the stored reference: the name appears in its
            // stored case, and the typed U9 gives way to the stored U1.
            QCOMPARE(NameEdit(dialog).text(), QStringLiteral("Ann Smith"));
            QCOMPARE(UrlEdit(dialog).text(), QStringLiteral("U1"));
            // Saying yes writes nothing yet; the file changes only with the next save.
            QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kKnown + kTail));
            UrlEdit(dialog).clear();
            Enter(UrlEdit(dialog), QStringLiteral("U2"));
            Save(dialog);
            // Saving an edit closes the dialog, unlike adding. Keeping the reference's own name is
            // no clash, although that name is known.
            QVERIFY(!dialog.isVisible());
        }));
        QCOMPARE(result_, int(QDialog::Accepted));
        // The name comes back with its space, not with the underscore of the key.
        QCOMPARE(writtenName_, QStringLiteral("Ann Smith"));
        QVERIFY(messages_.messages.empty());
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + "Ann_Smith=U2\r\n" + kTail));
    }

    void editRenamesTheReferenceInItsPlace()
    {
        folder_->WriteSettings(kHead + kKnown + kTail);
        QVERIFY(RunDialog(
            [](CAddBiographyDlg& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Biography Reference"));
                QCOMPARE(NameEdit(dialog).text(), QStringLiteral("Zoe"));
                QCOMPARE(UrlEdit(dialog).text(), QStringLiteral("UZ"));
                // Moves the cursor to the end without selecting, so the typing adds to "Zoe"
                // instead of replacing it.
                NameEdit(dialog).end(false);
                TypeText(NameEdit(dialog), QStringLiteral(" Keating"));
                Save(dialog);
            },
            QStringLiteral("Zoe")));
        QCOMPARE(result_, int(QDialog::Accepted));
        QCOMPARE(writtenName_, QStringLiteral("Zoe Keating"));
        std::string renamed = kHead + kKnown + kTail;
        // The renamed key keeps its place as the first of Personnel; removing it and adding a new
        // one would have put it after Ann_Smith.
        renamed.replace(renamed.find("Zoe=UZ"), 6, "Zoe_Keating=UZ");
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(renamed));
    }

    void editRefusesTheNameOfAnotherReference()
    {
        folder_->WriteSettings(kHead + kKnown + kTail);
        QVERIFY(RunDialog(
            [](CAddBiographyDlg& dialog) {
                NameEdit(dialog).clear();
                Enter(NameEdit(dialog), QStringLiteral("ANN SMITH"));
                Save(dialog);
                QVERIFY(dialog.isVisible());
                QCOMPARE(QApplication::focusWidget(), &NameEdit(dialog));
            },
            QStringLiteral("Zoe")));
        QCOMPARE(result_, int(QDialog::Rejected));
        // While editing, the name of another reference is refused with a plain message. The offer
        // to edit that one instead belongs to adding, hence no question below.
        QCOMPARE(messages_.messages, std::vector<std::string>{"Artist ANN SMITH exist!"});
        QVERIFY(messages_.questions.empty());
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kKnown + kTail));
    }

    void editOfAReferenceNoLongerStoredSaysSo()
    {
        folder_->WriteSettings(kHead + kTail);
        // The name is looked up before the loop starts, so the dialog never shows for a reference
        // that is gone.
        QVERIFY(!RunDialog([](CAddBiographyDlg&) {}, QStringLiteral("Ann Smith")));
        QCOMPARE(result_, int(QDialog::Rejected));
        QCOMPARE(messages_.messages,
                 std::vector<std::string>{"Artist Ann Smith is not in Sleevescribe.ini!"});
    }

    void fileThatCannotBeWrittenKeepsTheTexts()
    {
        folder_->WriteSettings(kHead + kTail);
        QVERIFY(RunDialog([this](CAddBiographyDlg& dialog) {
            // Done only once the dialog is open: it has read the settings by then, and just the
            // writing fails.
            folder_->MakeSettingsUnwritable();
            Enter(NameEdit(dialog), QStringLiteral("Bob"));
            Enter(UrlEdit(dialog), QStringLiteral("U2"));
            Save(dialog);
            QCOMPARE(messages_.messages, std::vector<std::string>{"Error of Profile Writing!"});
            QCOMPARE(QApplication::focusWidget(), &Button(dialog, CAddBiographyDlg::kSaveButton));
            QCOMPARE(NameEdit(dialog).text(), QStringLiteral("Bob"));
            QCOMPARE(UrlEdit(dialog).text(), QStringLiteral("U2"));

            // With a writable file back in place, a second click saves the kept texts without any
            // retyping.
            folder_->RemoveSettings();
            folder_->WriteSettings(kHead + kTail);
            Save(dialog);
            QVERIFY(NameEdit(dialog).text().isEmpty());
        }));
        QCOMPARE(messages_.messages.size(), std::size_t{1});
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + "Bob=U2\r\n" + kTail));
    }

    void enterInAnEditDoesNothing()
    {
        folder_->WriteSettings(kHead + kTail);
        QVERIFY(RunDialog([this](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), QStringLiteral("Bob"));
            // In a QDialog Enter normally presses the default button. Return and the keypad's
            // Enter are different key codes, so both are tried, in both edits between them.
            QTest::keyClick(&NameEdit(dialog), Qt::Key_Return);
            Enter(UrlEdit(dialog), QStringLiteral("U2"));
            QTest::keyClick(&UrlEdit(dialog), Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(&UrlEdit(dialog), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(NameEdit(dialog).text(), QStringLiteral("Bob"));
            QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kTail));

            // On the focused Save button Enter does save.
            QTest::keyClick(&UrlEdit(dialog), Qt::Key_Tab);
            // The focus has moved from the URL edit to the Save button, the next one in the tab
            // order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + "Bob=U2\r\n" + kTail));
        }));
        QVERIFY(messages_.messages.empty());
    }

    void closesAtOnceDroppingTheTexts_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("escape") << QStringLiteral("escape");
        QTest::newRow("exit button") << QStringLiteral("exit");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    void closesAtOnceDroppingTheTexts()
    {
        QFETCH(QString, way);
        folder_->WriteSettings(kHead + kTail);
        // Noted while the loop still runs, because RunDialog itself rejects a dialog left open;
        // the result alone could not tell the two apart.
        bool closed = false;
        QVERIFY(RunDialog([&](CAddBiographyDlg& dialog) {
            Enter(NameEdit(dialog), QStringLiteral("Bob"));
            Enter(UrlEdit(dialog), QStringLiteral("U2"));
            if (way == QLatin1String("escape")) {
                QTest::keyClick(&UrlEdit(dialog), Qt::Key_Escape);
            } else if (way == QLatin1String("exit")) {
                QTest::mouseClick(&Button(dialog, CAddBiographyDlg::kExitButton), Qt::LeftButton);
            } else {
                dialog.close();
            }
            closed = !dialog.isVisible();
        }));
        QVERIFY(closed);
        QCOMPARE(result_, int(QDialog::Rejected));
        // The dialog closes without a message about the texts that are lost.
        QVERIFY(messages_.messages.empty());
        QCOMPARE(Bytes(folder_->ReadSettings()), Bytes(kHead + kTail));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(AddBiographyDlgTest)
#include "AddBiographyDlgTest.moc"
