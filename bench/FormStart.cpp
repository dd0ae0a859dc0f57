// The release form as the program starts it, in a folder whose settings file holds 1,000
// references: the application object, the biography list, the form shown, painted and closed as
// soon as its event loop has nothing left to do.
#include "app/SleevescribeApp.h"
#include "QuitWhenIdle.h"
#include "settings/BiographyList.h"
#include "ui/QtFormPrompts.h"
#include "ui/ReleaseFormDlg.h"

#include <filesystem>

int main(int argc, char* argv[])
{
    // Without the file the form would wait for its message to be closed, and the run with it.
    if (!std::filesystem::exists("Sleevescribe.ini")) {
        return 2;
    }
    CSleevescribeApp application(argc, argv);
    CBiographyList biographyList;
    QtFormPrompts prompts;
    CReleaseFormDlg form(biographyList, prompts);
    const QuitWhenIdle quit(form);
    form.exec();
    return biographyList.count() == 0 ? 1 : 0;
}
