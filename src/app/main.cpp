#include "app/GlobalBiographyList.h"
#include "app/SleevescribeApp.h"
#include "settings/BiographyList.h"

#include <cstdio>
#include <cstdlib>
#include <new>

int main(int argc, char* argv[])
{
    // Save, Add and the Preview catch it themselves; this is for what runs outside them.
    try {
        CSleevescribeApp app(argc, argv);
        CBiographyList biographyList;
        g_biographyList = &biographyList;
        app.InitInstance();
        g_biographyList = nullptr;
    } catch (const std::bad_alloc&) {
        g_biographyList = nullptr;
        std::fputs("sleevescribe: not enough memory\n", stderr);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
