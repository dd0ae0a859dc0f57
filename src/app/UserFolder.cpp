/*
 * Works out where the user's settings folder lies and, when it is new, creates it with a copy of
 * the example settings. UserSettingsFolder only computes a path; PrepareUserFolder changes the
 * disk, and reports a missing folder as an error but a failed copy as a warning, since the folder
 * itself is there.
 */
#include "app/UserFolder.h"

#include "io/FileCommit.h"
#include "settings/SettingsFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {

// An empty value makes an empty path, which is not absolute, so it counts as unset.
std::optional<std::filesystem::path> AbsoluteFolder(const char* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a buffer that yields no characters sets failbit, so an empty file gives nothing,
    // as an unopened one does.
    if (!file || !(bytes << file.rdbuf())) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

} // namespace

std::optional<std::filesystem::path> UserSettingsFolder(const char* xdgConfigHome, const char* home)
{
    if (const auto config = AbsoluteFolder(xdgConfigHome)) {
        return *config / "sleevescribe" / "";
    }
    if (const auto homeFolder = AbsoluteFolder(home)) {
        return *homeFolder / ".config" / "sleevescribe" / "";
    }
    return std::nullopt;
}

PreparedUserFolder PrepareUserFolder(const std::filesystem::path& folder,
                                     const std::filesystem::path& exampleSettings)
{
    PreparedUserFolder prepared;
    // The trailing separator has to go: parent_path() of /home/a/.config/sleevescribe/ is that
    // folder itself, so create_directories would make it, created would stay false and the example
    // would not be copied.
    const std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // Only the start that makes the folder seeds it, so two starts at once copy the example once.
    prepared.created = !error && std::filesystem::create_directory(target, error);
    if (error || !std::filesystem::is_directory(target)) {
        prepared.error = "can't create the folder " + target.string() + ": " +
                         (error ? error.message() : "a file of that name is in the way");
        return prepared;
    }
    if (!prepared.created) {
        return prepared;
    }
    const std::optional<std::string> example = ReadWholeFile(exampleSettings);
    if (!example) {
        prepared.warning = "no example settings file at " + exampleSettings.string();
    } else if (const auto failure = CommitFile(target / kSettingsFileName, *example)) {
        prepared.warning = *failure;
    }
    return prepared;
}

std::filesystem::path InstalledExampleSettings(const std::filesystem::path& program)
{
    // An empty program path gives a relative path, looked up from the working folder.
    return program.parent_path().parent_path() / "share" / "sleevescribe" / kSettingsFileName;
}
