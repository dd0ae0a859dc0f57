#include "app/GlobalBiographyList.h"
#include "app/SleevescribeApp.h"
#include "settings/BiographyList.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    CSleevescribeApp app(argc, argv);
    CBiographyList biographyList;
    g_biographyList = &biographyList;
    app.InitInstance();
    g_biographyList = nullptr;
    return EXIT_SUCCESS;
}
