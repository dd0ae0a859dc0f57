#include "SettingsFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

SettingsFolder::SettingsFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sleevescribe-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    directory_ = std::filesystem::path(pattern) / "";
}

SettingsFolder::~SettingsFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::filesystem::path SettingsFolder::settingsPath() const
{
    return directory_ / "Sleevescribe.ini";
}

void SettingsFolder::WriteSettings(std::string_view bytes) const
{
    std::ofstream file(settingsPath(), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write the settings file");
    }
}

std::string SettingsFolder::ReadSettings() const
{
    std::ifstream file(settingsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void SettingsFolder::MakeSettingsUnwritable() const
{
    // Tests may run as root, who writes read-only files all the same.
    RemoveSettings();
    std::filesystem::create_directory(settingsPath());
}

void SettingsFolder::RemoveSettings() const
{
    std::filesystem::remove(settingsPath());
}
