/*
 * Checks the about box from outside: its title, icon and texts, then the result each way of
 * closing it gives. The closing test runs once for each row of its data function, where a word
 * picks the action and a number is the expected QDialog result. Labels and the button are found by
 * object name.
 */
#include "app/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class AboutDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheIconVersionAndPurpose();
    void eachWayOfClosingEndsTheBox_data();
    void eachWayOfClosingEndsTheBox();
};

void AboutDlgTest::showsTheIconVersionAndPurpose()
{
    const CAboutDlg about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Sleevescribe"));
    QVERIFY(!about.windowIcon().isNull());
    const auto* icon = about.findChild<QLabel*>(QStringLiteral("programIconLabel"));
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("Sleevescribe Version 1.2"));
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("purposeLabel"))
                ->text()
                .startsWith(QStringLiteral(
                    "Program of data preparation for sites Corvid Hall and  Lantern Square.")));
}

void AboutDlgTest::eachWayOfClosingEndsTheBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << QStringLiteral("click") << int(QDialog::Accepted);
    QTest::newRow("Enter") << QStringLiteral("enter") << int(QDialog::Accepted);
    QTest::newRow("Escape") << QStringLiteral("escape") << int(QDialog::Rejected);
    QTest::newRow("close box") << QStringLiteral("close") << int(QDialog::Rejected);
}

void AboutDlgTest::eachWayOfClosingEndsTheBox()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    CAboutDlg about;
    // The spy records signals emitted after its construction, so it must exist before the box is
    // closed.
    QSignalSpy finished(&about, &QDialog::finished);
    about.show();
    // Until the window is active the application has no focus widget to compare with the button.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("okPushButton"));
    QCOMPARE(QApplication::focusWidget(), ok);

    if (how == QStringLiteral("click")) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (how == QStringLiteral("enter")) {
        QTest::keyClick(ok, Qt::Key_Return);
    } else if (how == QStringLiteral("escape")) {
        // A button that is not pressed down passes Escape on to its parent, so the dialog gets the
        // key.
        QTest::keyClick(ok, Qt::Key_Escape);
    } else {
        // Closing a visible QDialog rejects it, so finished is still emitted.
        about.close();
    }

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(AboutDlgTest)
#include "AboutDlgTest.moc"
