/*
 * Turns the program's arguments into a start request, a call for help or the version, or an error
 * text. ParseStartCommandLine goes through them once and stops at the first error, --help or
 * --version, while ChooseFolder sees to it that only one folder is chosen.
 */
#include "app/StartCommandLine.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: sleevescribe [FOLDER | --user-folder]\n"
    "\n"
    "Opens the release form, which reads the settings file Sleevescribe.ini from\n"
    "FOLDER, or without one from the current directory.\n"
    "\n"
    "  --user-folder   use the user's own settings folder, $XDG_CONFIG_HOME/sleevescribe/\n"
    "                  (~/.config/sleevescribe/ by default); the first start creates it\n"
    "                  with a copy of the example settings file\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "Exit status: 0 when the form was closed, 1 when the folder cannot be used,\n"
    "2 for a usage error.\n";

// Takes the folder into the request; a usage error when one was chosen already.
std::string ChooseFolder(StartRequest& request, SettingsFolder folder, std::string_view named)
{
    // Working also means that nothing has been chosen yet, so only the first choice is stored; a
    // second one gets one of the messages below.
    if (request.folder == SettingsFolder::Working) {
        request.folder = folder;
        request.namedFolder = std::filesystem::path(named);
        return {};
    }
    if (folder == SettingsFolder::Named && request.folder == SettingsFolder::Named) {
        return "more than one folder given";
    }
    if (folder == SettingsFolder::User && request.folder == SettingsFolder::User) {
        return "option --user-folder given more than once";
    }
    return "give a folder or --user-folder, not both";
}

} // namespace

ParsedStartCommandLine ParseStartCommandLine(std::span<const std::string_view> arguments)
{
    ParsedStartCommandLine parsed;
    StartRequest request;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        // A lone "-" is a folder name, and after "--" everything is: "-- --help" names the folder
        // "--help".
        const bool option = !optionsEnded && argument.starts_with('-') && argument != "-";
        if (!option) {
            parsed.error = ChooseFolder(request, SettingsFolder::Named, argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            // What follows is not checked: "--help --bogus" shows the help, while "--bogus --help"
            // is an error.
            return parsed;
        } else if (argument == "--version") {
            parsed.version = true;
            return parsed;
        } else if (argument == "--user-folder") {
            parsed.error = ChooseFolder(request, SettingsFolder::User, {});
        } else {
            parsed.error = "unknown option '" + std::string(argument) + "'";
        }
        if (!parsed.error.empty()) {
            return parsed;
        }
    }
    // Reached only when every argument was accepted, so a result with an error, help or version
    // carries no choice of folder.
    parsed.request = request;
    return parsed;
}

std::string_view StartUsageText()
{
    return kUsage;
}
