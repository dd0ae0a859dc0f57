#include "settings/SettingsFile.h"

#include <cstdio>

// Sets one key of a settings file the way the form's dialogs do, so that the fault tests can kill
// it, limit it or take its rights away while it writes.
// Usage: settings_write_driver FILE SECTION KEY VALUE
// Exits 0 once the file is committed, 1 with the user's message on standard error when not.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: settings_write_driver FILE SECTION KEY VALUE\n", stderr);
        return 2;
    }
    CSettingsFile settings;
    if (!settings.SetPath(argv[1])) {
        std::fputs("The File Sleevescribe.ini not found!\n", stderr);
        return 1;
    }
    settings.SetSection(argv[2]);
    if (!settings.WriteKey(argv[3], argv[4])) {
        std::fprintf(stderr, "%s\n", settings.WriteError().c_str());
        return 1;
    }
    return 0;
}
