#pragma once

#include "io/UserMessages.h"
#include "settings/SettingsFileBytes.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The name of the settings file, which every program looks for in its program directory.
inline constexpr std::string_view kSettingsFileName = "Sleevescribe.ini";

// One key line of a section as a single read of the file finds it.
struct IniEntry
{
    std::string key;   // as spelled in the file
    std::string value; // what ReadKey would return for this key, cut to the requested length

    friend bool operator==(const IniEntry&, const IniEntry&) = default;
};

// The accessor of the settings file. It keeps no copy of the file: every call reads or writes it.
class CSettingsFile
{
public:
    static constexpr std::size_t kMaxValue = 99;

    CSettingsFile() = default;

    // Tests whether the file exists and remembers the path either way.
    bool SetPath(std::filesystem::path path);
    void SetSection(std::string section);

    // The key's value in the current section, at most kMaxValue bytes; "" when anything is missing.
    std::string ReadKey(std::string_view key) const;
    // Sets the key of the current section, atomically, changing no other byte of the file (see
    // IniStore.h). False, with the file untouched and the reason in WriteError(), when the file is
    // missing or cannot be written, or the section, key or value cannot be stored as given.
    bool WriteKey(std::string_view key, std::string_view value);
    // Applies `edit` to the file's current bytes and commits the result atomically; the edit
    // returns false with a reason to refuse. Bytes left unchanged write nothing. Every write of
    // the file goes through here. False, with the file untouched and the reason in WriteError(),
    // when the edit refuses or the file cannot be read or written.
    bool Edit(const std::function<bool(std::string& bytes, std::string& error)>& edit);
    // ReadKey of each key, from one read of the file.
    std::vector<std::string> ReadKeys(std::span<const std::string_view> keys) const;
    // The names of every key line of the named section, in file order, duplicates included.
    std::vector<std::string> ListKeys(std::string_view section) const;
    // ListKeys and ReadKey of each listed key, from one read of the file.
    std::vector<IniEntry> ReadSection(std::string_view section, std::size_t maxValue) const;
    // Whether the file has a section of that name, with keys or without.
    bool HasSection(std::string_view section) const;
    // Why the last WriteKey or Edit failed, in words for the user; empty after a success.
    const std::string& WriteError() const { return writeError_; }

    bool exists = false;
    std::filesystem::path path;
    std::string section = "_";

private:
    std::string writeError_;
};

// ReadKey of each key in the section of `ini`, the text of a settings file.
std::vector<std::string> ReadKeysFrom(std::string_view ini, std::string_view section,
                                      std::span<const std::string_view> keys);

// What one Save or render reads of the settings file, once: its INI text, or the message that
// stops the Save when LocateSettingsFile refuses the file. A file found but unreadable reads as
// empty, as each of its keys would. The text is for the reads of a Save alone (its templates, the
// references its release may link, which sections it has): a line too long for them to see whole
// may be shortened (LongLines::Shorten), so it is never written back. It is held only while the
// Save or render runs: a large file is mapped under a read lease (ReadSettingsFileBriefly).
struct SettingsSnapshot
{
    std::optional<std::string> failure;
    SettingsBytes bytes;

    std::string_view Text() const { return SettingsText(bytes); }
};
SettingsSnapshot ReadSettingsSnapshot(const std::filesystem::path& programDirectory);

// The working directory; every opening of the settings file looks there.
std::filesystem::path GetProgramDirectory();

// Points the accessor at Sleevescribe.ini in the program directory. When the file is missing it
// shows "The File Sleevescribe.ini not found!" and returns false.
bool LocateSettingsFile(CSettingsFile& settings, const std::filesystem::path& programDirectory,
                        UserMessages& messages);
