#include "app/SleevescribeApp.h"

#include "app/AboutDlg.h"
#include "app/GlobalBiographyList.h"
#include "dialogs/ProgramResources.h"
#include "ui/QtFormPrompts.h"
#include "ui/ReleaseFormDlg.h"

CBiographyList* g_biographyList = nullptr;

CSleevescribeApp::CSleevescribeApp(int& argc, char** argv, std::filesystem::path programDirectory)
    : QApplication(argc, argv), programDirectory_(std::move(programDirectory))
{
    setApplicationName(QStringLiteral("Sleevescribe"));
    setDesktopFileName(QStringLiteral("sleevescribe"));
    setWindowIcon(ProgramIcon());
    // A message box at start is the only window for a moment; closing it must not end the run.
    setQuitOnLastWindowClosed(false);
}

bool CSleevescribeApp::InitInstance()
{
    QtFormPrompts prompts;
    CReleaseFormDlg form(*g_biographyList, prompts, programDirectory_);
    connect(&form, &CReleaseFormDlg::aboutRequested, &form, [&form] {
        CAboutDlg about(&form);
        about.exec();
    });
    form.exec();
    return false;
}
