#include "settings/SettingsFile.h"

#include "io/FileCommit.h"
#include "io/Windows1251.h"
#include "settings/IniStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The system's words, which follow the locale, in the core's code page.
std::string ErrnoText(int error)
{
    return EncodeWindows1251(std::generic_category().message(error)).bytes;
}

// The whole file, or nothing with the reason in `failure`.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::string& failure)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        failure = ErrnoText(errno);
        return std::nullopt;
    }
    std::error_code sizeError;
    const std::uintmax_t sizeHint = std::filesystem::file_size(path, sizeError);
    std::string bytes(sizeError ? 0 : static_cast<std::size_t>(sizeHint) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            bytes.resize(std::max(bytes.size() * 2, kReadChunk));
        }
        const std::size_t read =
            std::fread(bytes.data() + used, 1, bytes.size() - used, file.get());
        used += read;
        if (read == 0) {
            break;
        }
    }
    if (std::ferror(file.get()) != 0) {
        failure = ErrnoText(errno);
        return std::nullopt;
    }
    bytes.resize(used);
    return bytes;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    std::string failure;
    return ReadFileBytes(path, failure);
}

// Why the store could not hold the write as given; empty when it can.
std::string RefusalReason(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IniCanHoldSection(section)) {
        return "The section name " + std::string(section) + " can't be stored in the settings file";
    }
    if (!IniCanHoldKey(key)) {
        return "The name " + std::string(key) +
               " can't be stored in the settings file: it is empty, has blanks at an end, holds "
               "'=' or a line break, or starts with '[' or ';'";
    }
    if (!IniCanHoldValue(value)) {
        return "A value in the settings file can't hold a line break";
    }
    return {};
}

std::string_view Cut(std::string_view text, std::size_t length)
{
    return text.substr(0, std::min(length, text.size()));
}

} // namespace

bool CSettingsFile::SetPath(std::filesystem::path newPath)
{
    std::error_code error;
    exists = std::filesystem::exists(newPath, error);
    path = std::move(newPath);
    return exists;
}

void CSettingsFile::SetSection(std::string newSection)
{
    section = std::move(newSection);
}

std::string CSettingsFile::ReadKey(std::string_view key) const
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return {};
    }
    return std::string(Cut(IniFindValue(*bytes, section, key).value_or(""), kMaxValue));
}

std::vector<std::string> CSettingsFile::ReadKeys(std::span<const std::string_view> keys) const
{
    std::vector<std::string> values(keys.size());
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return values;
    }
    const std::vector<IniKeyValue> lines = IniReadSection(*bytes, section);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const IniKeyValue& line) {
            return EqualIgnoringLatinCase(line.key, keys[i]);
        });
        if (found != lines.end()) {
            values[i] = std::string(Cut(found->value, kMaxValue));
        }
    }
    return values;
}

bool CSettingsFile::WriteKey(std::string_view key, std::string_view value)
{
    writeError_ = RefusalReason(section, key, value);
    if (!writeError_.empty()) {
        return false;
    }
    return Edit([&](std::string& bytes, std::string& error) {
        std::optional<std::string> edited = IniSetValue(bytes, section, key, value);
        if (!edited) {
            // RefusalReason names everything the store refuses; this keeps the file if it did not.
            error = "The settings file can't hold " + std::string(key) + " as given";
            return false;
        }
        bytes = std::move(*edited);
        return true;
    });
}

bool CSettingsFile::Edit(const std::function<bool(std::string& bytes, std::string& error)>& edit)
{
    writeError_.clear();
    const std::optional<std::string> bytes = ReadFileBytes(path, writeError_);
    if (!bytes) {
        return false;
    }
    std::string edited = *bytes;
    if (!edit(edited, writeError_)) {
        return false;
    }
    writeError_.clear();
    if (edited == *bytes) {
        return true;
    }
    if (const std::optional<std::string> reason = CommitFile(path, edited)) {
        writeError_ = *reason;
        return false;
    }
    return true;
}

std::vector<std::string> CSettingsFile::ListKeys(std::string_view listed) const
{
    std::vector<std::string> keys;
    if (const std::optional<std::string> bytes = ReadFileBytes(path)) {
        for (const std::string_view key : IniListKeys(*bytes, listed)) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

std::vector<IniEntry> CSettingsFile::ReadSection(std::string_view listed,
                                                 std::size_t maxValue) const
{
    std::vector<IniEntry> entries;
    if (const std::optional<std::string> bytes = ReadFileBytes(path)) {
        const std::vector<IniKeyValue> lines = IniReadSection(*bytes, listed);
        entries.reserve(lines.size());
        for (const IniKeyValue& line : lines) {
            entries.push_back({std::string(line.key), std::string(Cut(line.value, maxValue))});
        }
    }
    return entries;
}

bool CSettingsFile::HasSection(std::string_view named) const
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    return bytes && IniHasSection(*bytes, named);
}

std::filesystem::path GetProgramDirectory()
{
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        return {};
    }
    // Appending an empty name adds the trailing separator; a root keeps the one it has.
    return directory /= "";
}

bool LocateSettingsFile(CSettingsFile& settings, const std::filesystem::path& programDirectory,
                        UserMessages& messages)
{
    if (!settings.SetPath(programDirectory / "Sleevescribe.ini")) {
        messages.ShowMessage("The File Sleevescribe.ini not found!");
        return false;
    }
    return true;
}
