#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
    // The paths of everything in the folder, relative to it and sorted, so that a stray temporary
    // file shows.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ReadTestData(std::string_view name);
std::filesystem::perms ModeOf(const std::filesystem::path& path);

// Root may write files and folders whose permission bits forbid it.
bool RunningAsRoot();
