#pragma once

#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A program directory of its own for one test, removed with everything in it at the end.
class SettingsFolder
{
public:
    SettingsFolder();

    // Ends in a separator, as the program directory does.
    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path settingsPath() const;

    void WriteSettings(std::string_view bytes) const;
    std::string ReadSettings() const;
    // Puts a directory where the settings file stood: it still exists but cannot be written.
    void MakeSettingsUnwritable() const;
    void RemoveSettings() const;

private:
    TempFolder folder_;
    std::filesystem::path directory_;
};
