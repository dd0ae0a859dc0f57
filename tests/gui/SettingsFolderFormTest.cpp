/*
 * Builds the release form with a folder passed to its constructor and checks that the biography
 * list and the label in the preview follow that folder. Both tests first put a settings file in
 * the working folder, so a form that fell back to it would be caught. The helpers take the results
 * from the form itself: the names from the list's model, the file name from the label in the
 * opened preview.
 */
#include "FormTestSupport.h"
#include "preview/PreviewWindow.h"
#include "release/ControlIds.h"
#include "settings/BiographyList.h"
#include "ui/ReleaseFormDlg.h"

#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The form started with a folder of its own (sleevescribe FOLDER, --user-folder) reads that
// folder's settings file, whatever the working folder holds, and its Preview says which file.
class SettingsFolderFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheSettingsFileOfTheFolderItIsGiven();
    void previewSaysWhenThatFileIsMissing();
};

namespace {

QStringList ListedNames(const CReleaseFormDlg& form)
{
    const QAbstractItemModel& list =
        *form.controls()
             .Get<QAbstractItemView>(static_cast<int>(ControlId::BiographyListBox))
             .model();
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        names << list.index(row, 0).data().toString();
    }
    return names;
}

std::filesystem::path FolderPath(const QTemporaryDir& folder)
{
    // The empty last part adds a trailing separator: /tmp/a becomes /tmp/a/. std::filesystem::path
    // treats the two as different, and the result is compared with programDirectory().
    return std::filesystem::path(QFile::encodeName(folder.path()).toStdString()) / "";
}

QString SettingsFileLabel(CReleaseFormDlg& form)
{
    // The label is looked up inside the preview's window, so the preview is opened first.
    form.preview().Open();
    return form.preview().window()->findChild<QLabel*>(QStringLiteral("settingsFileLabel"))->text();
}

} // namespace

void SettingsFolderFormTest::readsTheSettingsFileOfTheFolderItIsGiven()
{
    const WorkingFolder working;
    working.AddSettingsFile(TestDataPath(QStringLiteral("Sleevescribe.ini")));
    QTemporaryDir own;
    QVERIFY(QFile::copy(QStringLiteral(SLEEVESCRIBE_EXAMPLES "/Sleevescribe.ini"),
                        own.filePath(QStringLiteral("Sleevescribe.ini"))));
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts, FolderPath(own));

    QCOMPARE(form.programDirectory(), FolderPath(own));
    QVERIFY(prompts.messages.empty());
    // Finding the expected name would not rule out extra names from the working folder's file,
    // hence the second check for an absent one.
    const QStringList names = ListedNames(form);
    QVERIFY2(names.contains(QStringLiteral("Bill Evans")), qPrintable(names.join(u',')));
    QVERIFY(!names.contains(QStringLiteral("Zoe Keating")));
    QCOMPARE(SettingsFileLabel(form),
             QStringLiteral("Settings file: ") + own.filePath(QStringLiteral("Sleevescribe.ini")));
}

void SettingsFolderFormTest::previewSaysWhenThatFileIsMissing()
{
    const WorkingFolder working;
    working.AddSettingsFile(TestDataPath(QStringLiteral("Sleevescribe.ini")));
    QTemporaryDir empty;
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts, FolderPath(empty));

    // Exactly one message is expected, and it must come from the constructor, since nothing else
    // has used the prompts yet.
    QCOMPARE(prompts.messages, std::vector<std::string>{"The File Sleevescribe.ini not found!"});
    QVERIFY(ListedNames(form).isEmpty());
    QCOMPARE(SettingsFileLabel(form), QStringLiteral("Settings file: %1 (not found)")
                                          .arg(empty.filePath(QStringLiteral("Sleevescribe.ini"))));
}

QTEST_MAIN(SettingsFolderFormTest)
#include "SettingsFolderFormTest.moc"
