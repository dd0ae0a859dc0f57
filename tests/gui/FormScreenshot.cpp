// Shows the release form on the display with a release file typed into it, and with --preview its
// Preview beside it, and saves a picture, for the README. Not a test: tests/gui/take-screenshot
// and tests/preview/take-screenshot run it under Xvfb.
//     form_screenshot [--preview] RELEASE.json SETTINGS.ini OUTPUT.png
#include "FormTestSupport.h"
#include "preview/PreviewWindow.h"
#include "settings/BiographyList.h"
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

namespace {

// The area of the screen that shows the form, and the Preview when it is open.
QRect PictureArea(CReleaseFormDlg& form, bool withPreview)
{
    if (!withPreview) {
        return form.frameGeometry();
    }
    form.preview().Open();
    PreviewWindow& preview = *form.preview().window();
    if (!QTest::qWaitForWindowExposed(&preview)) {
        throw std::runtime_error("the preview was never shown");
    }
    return form.frameGeometry().united(preview.frameGeometry());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool withPreview = arguments.size() > 1 && arguments.at(1) == QStringLiteral("--preview");
    if (withPreview) {
        arguments.removeAt(1);
    }
    if (arguments.size() != 4) {
        std::fputs("usage: form_screenshot [--preview] RELEASE.json SETTINGS.ini OUTPUT.png\n",
                   stderr);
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
        // Show each box from its first line, as a reader of the picture would want it.
        for (QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>()) {
            box->moveCursor(QTextCursor::Start);
        }
        form.controls().firstTabStop->setFocus();
        const QRect area = PictureArea(form, withPreview);
        QTest::qWait(500);
        if (!form.screen()
                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                 .save(arguments.at(3))) {
            throw std::runtime_error("cannot write " + arguments.at(3).toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "form_screenshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
