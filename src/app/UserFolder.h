#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The user's own settings folder: $XDG_CONFIG_HOME/sleevescribe/, or $HOME/.config/sleevescribe/
// when XDG_CONFIG_HOME is unset, empty or relative (which the XDG base directory rules say to
// ignore). Nothing when neither gives an absolute path. The arguments are the variables' values,
// null when unset.
std::optional<std::filesystem::path> UserSettingsFolder(const char* xdgConfigHome,
                                                        const char* home);

struct PreparedUserFolder
{
    bool created = false;
    std::string error;   // the folder is not there and could not be made
    std::string warning; // made, but without the example settings file, and why
};

// Makes the folder when it does not exist, and only then gives it a copy of `exampleSettings` as
// Sleevescribe.ini: a folder the user already has is never changed, even when its settings file
// was deleted on purpose.
PreparedUserFolder PrepareUserFolder(const std::filesystem::path& folder,
                                     const std::filesystem::path& exampleSettings);

// Where the installed example settings file lies, from where the program lies:
// <prefix>/bin/sleevescribe reads <prefix>/share/sleevescribe/Sleevescribe.ini.
std::filesystem::path InstalledExampleSettings(const std::filesystem::path& program);
