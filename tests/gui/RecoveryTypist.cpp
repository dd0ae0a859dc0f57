// Not a test on its own: DraftsTest starts it, waits for "typed" on its standard output and kills
// it, as a crash or a logout would end the program. It types a release file into a real form
// and then runs until it is killed, in the state folder its environment names.

#include "FormTestSupport.h"
#include "settings/BiographyList.h"
#include "ui/ReleaseFormDlg.h"

#include <cstdio>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: recovery_typist RELEASE.json SETTINGS.ini\n", stderr);
        return 2;
    }
    QFile releaseFile(arguments.at(1));
    if (!releaseFile.open(QIODevice::ReadOnly)) {
        std::fputs("recovery_typist: cannot read the release file\n", stderr);
        return 1;
    }
    const WorkingFolder folder;
    folder.AddSettingsFile(arguments.at(2));
    RecordingPrompts prompts;
    CBiographyList biographyList;
    CReleaseFormDlg form(biographyList, prompts);
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fputs("recovery_typist: the window was never shown\n", stderr);
        return 1;
    }
    EnterReleaseFile(form, QJsonDocument::fromJson(releaseFile.readAll()).object());
    std::puts("typed");
    std::fflush(stdout);
    return QApplication::exec();
}
