#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the form looks for Sleevescribe.ini.
enum class SettingsFolder
{
    Working, // the working folder, as when no folder is named
    Named,   // the folder given on the command line
    User,    // the user's own settings folder (--user-folder)
};

struct StartRequest
{
    SettingsFolder folder = SettingsFolder::Working;
    std::filesystem::path namedFolder; // for SettingsFolder::Named, as typed
};

struct ParsedStartCommandLine
{
    std::optional<StartRequest> request;
    bool help = false;
    bool version = false;
    std::string error; // a usage error, when neither `request`, `help` nor `version` is set
};

// `arguments` leaves out the program's name. Every argument is the program's own: an option that
// Qt would take (-style, -platform, ...) is a usage error here.
ParsedStartCommandLine ParseStartCommandLine(std::span<const std::string_view> arguments);

std::string_view StartUsageText();
