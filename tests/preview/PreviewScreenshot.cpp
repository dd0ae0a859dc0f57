// Shows the release form with a release file typed into it and its Preview open beside it, and
// saves a picture of both, for the README. Not a test: tests/preview/take-screenshot runs it under
// Xvfb.
//     preview_screenshot RELEASE.json SETTINGS.ini OUTPUT.png
#include "FormTestSupport.h"
#include "settings/BiographyList.h"
#include "ui/PreviewWindow.h"
#include "ui/ReleaseFormDlg.h"

#include <cstdio>
#include <exception>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: preview_screenshot RELEASE.json SETTINGS.ini OUTPUT.png\n", stderr);
        return 2;
    }
    // The form runs in a folder of its own; the paths given are taken from where it was started.
    for (QString& path : arguments) {
        path = QFileInfo(path).absoluteFilePath();
    }
    try {
        QFile releaseFile(arguments.at(1));
        if (!releaseFile.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read " + arguments.at(1).toStdString());
        }
        const WorkingFolder folder;
        folder.AddSettingsFile(arguments.at(2));
        RecordingPrompts prompts;
        CBiographyList biographyList;
        CReleaseFormDlg form(biographyList, prompts);
        form.move(0, 0);
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            throw std::runtime_error("the window was never shown");
        }
        EnterReleaseFile(form, QJsonDocument::fromJson(releaseFile.readAll()).object());
        for (QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>()) {
            box->moveCursor(QTextCursor::Start);
        }
        form.controls().firstTabStop->setFocus();
        form.preview().Open();
        PreviewWindow& preview = *form.preview().window();
        if (!QTest::qWaitForWindowExposed(&preview)) {
            throw std::runtime_error("the preview was never shown");
        }
        QTest::qWait(500);
        const QRect both = form.frameGeometry().united(preview.frameGeometry());
        if (!form.screen()
                 ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                 .save(arguments.at(3))) {
            throw std::runtime_error("cannot write " + arguments.at(3).toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "preview_screenshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
