/*
 * Checks the form's dialogs by building them and reading their settings, and with them the
 * remembered folders and the text conversion. Only one dialog is run, to have its owner deleted
 * under it; the others are never shown. The folder test writes to the program's configuration and
 * expects to find no remembered Posts folder there, so it needs a fresh configuration folder.
 */
#include "ui/QtFormPrompts.h"
#include "ui/RememberedFolders.h"
#include "ui/Windows1251QString.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PromptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveFileDialogAsksForATextFileToWrite();
    void draftDialogsAskForJsonFiles();
    void discardQuestionDefaultsToCancel();
    void saveDialogsOpenWhereTheLastFileWasSaved();
    void messageBoxIsAWarningWithOneOkButton();
    void dialogsDeletedWithTheirOwnerWhileTheyRunAreNotDeletedAgain();
    void textCrossesToTheCoreAsWindows1251_data();
    void textCrossesToTheCoreAsWindows1251();
};

void PromptsTest::saveFileDialogAsksForATextFileToWrite()
{
    const auto dialog = MakeSaveFileDialog(nullptr);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(dialog->nameFilters(), QStringList({QStringLiteral("Text Files (*.txt)")}));
    // Added to a name typed without one, so post is saved as post.txt.
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // With no name proposed, selectedFiles() may still return the folder the dialog shows, so a
    // folder is accepted here.
    QVERIFY(dialog->selectedFiles().isEmpty() ||
            QFileInfo(dialog->selectedFiles().first()).isDir());
}

void PromptsTest::draftDialogsAskForJsonFiles()
{
    const auto save = MakeDraftSaveDialog(nullptr);
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->fileMode(), QFileDialog::AnyFile);
    QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));
    const auto open = MakeDraftOpenDialog(nullptr);
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
    for (const auto* dialog : {save.get(), open.get()}) {
        QCOMPARE(dialog->nameFilters(),
                 QStringList({QStringLiteral("Sleevescribe drafts (*.json)")}));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("json"));
    }
}

void PromptsTest::discardQuestionDefaultsToCancel()
{
    const auto box = MakeDiscardChangesBox(nullptr);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(),
             QMessageBox::StandardButtons(QMessageBox::Discard | QMessageBox::Cancel));
    // Both Enter and Escape lead to Cancel, so changes are dropped only by choosing Discard.
    QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::Cancel);
    QCOMPARE(box->standardButton(box->escapeButton()), QMessageBox::Cancel);
}

// The test program's configuration folder is a temporary one of its own.
void PromptsTest::saveDialogsOpenWhereTheLastFileWasSaved()
{
    QTemporaryDir posts;
    QTemporaryDir drafts;
    QVERIFY(RememberedFolderPath(RememberedFolder::Posts).isEmpty());
    // Takes the path of the file and keeps its folder. The file is never created, so only the path
    // counts.
    RememberFolderOf(RememberedFolder::Posts, posts.filePath(QStringLiteral("post.txt")));
    RememberFolderOf(RememberedFolder::Drafts, drafts.filePath(QStringLiteral("draft.json")));
    QCOMPARE(RememberedFolderPath(RememberedFolder::Posts), posts.path());
    QCOMPARE(RememberedFolderPath(RememberedFolder::Drafts), drafts.path());
    // The folders must be on disk by now, at the place XDG_CONFIG_HOME gives.
    QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") +
                          QStringLiteral("/sleevescribe/sleevescribe.conf")));

    // A folder that has gone is not offered.
    QVERIFY(posts.remove());
    QVERIFY(RememberedFolderPath(RememberedFolder::Posts).isEmpty());
}

void PromptsTest::messageBoxIsAWarningWithOneOkButton()
{
    const auto box = MakeMessageBox(nullptr, QStringLiteral("<b>The File a&b.txt</b>"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Sleevescribe"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    // Plain text shows the tags and the ampersand as they are; a file name in a message could
    // otherwise be read as markup.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), QStringLiteral("<b>The File a&b.txt</b>"));
}

void PromptsTest::dialogsDeletedWithTheirOwnerWhileTheyRunAreNotDeletedAgain()
{
    auto* owner = new QWidget;
    {
        const auto box = MakeMessageBox(owner, QStringLiteral("Closing"));
        const auto dialog = MakeSaveFileDialog(owner);
        // Fires once exec() below runs its event loop. Deleting the owner deletes both dialogs as
        // its children, and exec() comes back with Rejected.
        QTimer::singleShot(0, [owner] { delete owner; });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        // The handles have noticed the deletion and are null, so leaving the block deletes nothing
        // a second time.
        QVERIFY(box.get() == nullptr);
        QVERIFY(dialog.get() == nullptr);
    }
}

void PromptsTest::textCrossesToTheCoreAsWindows1251_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("back");
    QTest::newRow("Latin") << QStringLiteral("Abc 1") << QByteArray("Abc 1")
                           << QStringLiteral("Abc 1");
    QTest::newRow("Cyrillic") << QStringLiteral("Ёж") << QByteArray("\xA8\xE6")
                              << QStringLiteral("Ёж");
    QTest::newRow("no-break space, euro and dash")
        << QStringLiteral("\u00A0€—") << QByteArray("\xA0\x88\x97") << QStringLiteral("\u00A0€—");
    // Each character becomes one question mark, even 😀, which takes two UTF-16 units in a QString.
    // The loss is final, so the last column differs from the first in this row alone.
    QTest::newRow("no Windows-1251 form")
        << QStringLiteral("a日b😀c") << QByteArray("a?b?c") << QStringLiteral("a?b?c");
}

// Goes to Windows-1251 and back once per row and compares the bytes in between, so two wrong
// conversions that cancel each other out are still caught.
void PromptsTest::textCrossesToTheCoreAsWindows1251()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, back);
    const std::string core = ToWindows1251(text);
    QCOMPARE(QByteArray::fromStdString(core), bytes);
    QCOMPARE(Windows1251ToQString(core), back);
}

QTEST_MAIN(PromptsTest)
#include "PromptsTest.moc"
