/*
 * Reads and edits the settings file through a path and a current section held by the accessor.
 * Reading calls open the file anew, so they see it as it is at that moment, and a file that can't
 * be read gives empty results. Writing goes through Edit, which passes the bytes to a callback and
 * keeps the reason for a failure in writeError_. The path has to be set first; LocateSettingsFile
 * does that and reports a missing or refused file, and ReadSettingsSnapshot builds on it to take
 * the whole text at once.
 */
#include "settings/SettingsFile.h"

#include "settings/IniStore.h"
#include "settings/SettingsFileBytes.h"
#include "settings/SettingsFileEdit.h"

#include <algorithm>
#include <optional>

namespace {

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
    // The result is a view into `text`, so callers copy it while the bytes behind it still exist.
    return text.substr(0, std::min(length, text.size()));
}

} // namespace

bool CSettingsFile::SetPath(std::filesystem::path newPath)
{
    std::error_code error;
    // With the error code, a check that fails gives false instead of throwing. It has to come
    // before the move below, which empties newPath.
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
    const std::optional<SettingsBytes> bytes = ReadSettingsFile(path);
    if (!bytes) {
        return {};
    }
    // The value found is a view into `bytes`, which ends with this call, hence the copy.
    return std::string(
        Cut(IniFindValue(SettingsText(*bytes), section, key).value_or(""), kMaxValue));
}

std::vector<std::string> CSettingsFile::ReadKeys(std::span<const std::string_view> keys) const
{
    const std::optional<SettingsBytes> bytes = ReadSettingsFile(path);
    // An unreadable file still gives one empty string for each key, so callers can index the
    // result by the position of the key.
    return bytes ? ReadKeysFrom(SettingsText(*bytes), section, keys)
                 : std::vector<std::string>(keys.size());
}

bool CSettingsFile::WriteKey(std::string_view key, std::string_view value)
{
    // Checked before the file is opened, so a write that can't be stored fails with a precise
    // reason and without any file access.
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
    std::optional<std::string> failure = EditSettingsFile(path, edit);
    // Assigned on success too, so the reason for an earlier failure does not linger.
    writeError_ = failure ? std::move(*failure) : std::string();
    return !failure;
}

std::vector<std::string> CSettingsFile::ListKeys(std::string_view listed) const
{
    std::vector<std::string> keys;
    if (const std::optional<SettingsBytes> bytes = ReadSettingsFile(path)) {
        for (const std::string_view key : IniListKeys(SettingsText(*bytes), listed)) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

std::vector<IniEntry> CSettingsFile::ReadSection(std::string_view listed,
                                                 std::size_t maxValue) const
{
    std::vector<IniEntry> entries;
    if (const std::optional<SettingsBytes> bytes = ReadSettingsFile(path)) {
        const std::vector<IniKeyValue> lines = IniReadSection(SettingsText(*bytes), listed);
        entries.reserve(lines.size());
        for (const IniKeyValue& line : lines) {
            // Key and value are copied because the lines are views into `bytes`, which lives only
            // as long as this block.
            entries.push_back({std::string(line.key), std::string(Cut(line.value, maxValue))});
        }
    }
    return entries;
}

bool CSettingsFile::HasSection(std::string_view named) const
{
    const std::optional<SettingsBytes> bytes = ReadSettingsFile(path);
    return bytes && IniHasSection(SettingsText(*bytes), named);
}

std::vector<std::string> ReadKeysFrom(std::string_view ini, std::string_view section,
                                      std::span<const std::string_view> keys)
{
    std::vector<std::string> values(keys.size());
    // The section is parsed once and then searched for each key. Where several lines match a key,
    // the first one counts; a key without a line keeps its empty string.
    const std::vector<IniKeyValue> lines = IniReadSection(ini, section);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const IniKeyValue& line) {
            return EqualIgnoringLatinCase(line.key, keys[i]);
        });
        if (found != lines.end()) {
            values[i] = std::string(Cut(found->value, CSettingsFile::kMaxValue));
        }
    }
    return values;
}

SettingsSnapshot ReadSettingsSnapshot(const std::filesystem::path& programDirectory)
{
    // Stands in for a window: it holds the text LocateSettingsFile would show, so that it can be
    // returned as the snapshot's failure.
    class HeldMessage final : public UserMessages
    {
    public:
        void ShowMessage(std::string_view text) override { message = text; }

        std::string message;
    } held;
    CSettingsFile settings;
    if (!LocateSettingsFile(settings, programDirectory, held)) {
        return {std::move(held.message), {}};
    }
    return {std::nullopt,
            ReadSettingsFileBriefly(settings.path, LongLines::Shorten).value_or(SettingsBytes())};
}

std::filesystem::path GetProgramDirectory()
{
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        // An empty path joined with the file name gives a relative path, which the system resolves
        // against the working directory anyway.
        return {};
    }
    // Appending an empty name adds the trailing separator; a root keeps the one it has.
    return directory /= "";
}

bool LocateSettingsFile(CSettingsFile& settings, const std::filesystem::path& programDirectory,
                        UserMessages& messages)
{
    // SetPath stores the path even when the file is missing, so `settings` points there after a
    // false result too.
    if (!settings.SetPath(programDirectory / kSettingsFileName)) {
        messages.ShowMessage("The File Sleevescribe.ini not found!");
        return false;
    }
    // A folder of that name passes this test, as SettingsFileRefusal lets it through; later reads
    // then find no keys.
    if (const std::optional<std::string> refusal = SettingsFileRefusal(settings.path)) {
        messages.ShowMessage("The File Sleevescribe.ini can't be read: " + *refusal);
        return false;
    }
    return true;
}
