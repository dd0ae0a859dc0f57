/*
 * Writes, reads, blocks and removes one settings file in a temporary directory, byte for byte, so
 * that tests can compare exact contents.
 */
#include "SettingsFolder.h"

#include "settings/SettingsFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Appending an empty path adds the closing separator. It reads folder_, which must therefore be
// declared before directory_.
SettingsFolder::SettingsFolder() : directory_(folder_.Path() / "") {}

std::filesystem::path SettingsFolder::settingsPath() const
{
    return directory_ / kSettingsFileName;
}

void SettingsFolder::WriteSettings(std::string_view bytes) const
{
    // Binary mode keeps CR LF as given on platforms that translate line ends.
    std::ofstream file(settingsPath(), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a write error to light before the destructor, which would hide it; a
    // failed open is caught as well.
    if (!file.flush()) {
        throw std::runtime_error("cannot write the settings file");
    }
}

std::string SettingsFolder::ReadSettings() const
{
    std::ifstream file(settingsPath(), std::ios::binary);
    // A file that can't be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void SettingsFolder::MakeSettingsUnwritable() const
{
    // Tests may run as root, who writes read-only files all the same.
    RemoveSettings();
    // Opening a directory for writing fails for root as well.
    std::filesystem::create_directory(settingsPath());
}

void SettingsFolder::RemoveSettings() const
{
    // Also removes the empty directory made above, and does nothing when the path doesn't exist.
    std::filesystem::remove(settingsPath());
}
