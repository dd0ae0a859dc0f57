#include "app/GlobalBiographyList.h"
#include "app/SleevescribeApp.h"
#include "app/StartCommandLine.h"
#include "app/StartFolder.h"
#include "app/UserFolder.h"
#include "settings/BiographyList.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kUsageError = 2;

std::filesystem::path ThisProgram()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

int RunSleevescribe(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedStartCommandLine parsed = ParseStartCommandLine(arguments);
    if (parsed.help) {
        std::cout << StartUsageText();
        return EXIT_SUCCESS;
    }
    if (parsed.version) {
        std::cout << "sleevescribe " SLEEVESCRIBE_VERSION "\n";
        return EXIT_SUCCESS;
    }
    if (!parsed.request) {
        std::cerr << "sleevescribe: " << parsed.error << "\n"
                  << "Try 'sleevescribe --help' for more information.\n";
        return kUsageError;
    }
    const StartFolder folder =
        ResolveStartFolder(*parsed.request, InstalledExampleSettings(ThisProgram()));
    if (!folder.error.empty()) {
        std::cerr << "sleevescribe: " << folder.error << "\n";
        return EXIT_FAILURE;
    }
    if (!folder.warning.empty()) {
        std::cerr << "sleevescribe: warning: " << folder.warning << "\n";
    }

    // The command line is the program's own: Qt is given only the program's name, so that no
    // argument is taken as one of Qt's options (the QT_* environment variables still work).
    std::string programName = argc > 0 ? argv[0] : "sleevescribe";
    int qtArgc = 1;
    std::array<char*, 2> qtArgv = {programName.data(), nullptr};
    CSleevescribeApp app(qtArgc, qtArgv.data(), folder.programDirectory);
    CBiographyList biographyList;
    g_biographyList = &biographyList;
    app.InitInstance();
    g_biographyList = nullptr;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    // Save, Add and the Preview catch it themselves; this is for what runs outside them.
    try {
        return RunSleevescribe(argc, argv);
    } catch (const std::bad_alloc&) {
        g_biographyList = nullptr;
        std::fputs("sleevescribe: not enough memory\n", stderr);
        return EXIT_FAILURE;
    }
}
