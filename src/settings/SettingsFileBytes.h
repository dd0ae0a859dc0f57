#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A settings file larger than this is refused: the real one holds a few megabytes at most, and a
// larger one would cost its size several times over in memory on every read.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = std::uintmax_t{256} * 1024 * 1024;

// The whole settings file as stored, or nothing with the reason in `failure`. Refuses what is not
// a regular file (a FIFO or a device would never end or make a read wait) and what is larger than
// kMaxSettingsFileBytes.
std::optional<std::string> ReadSettingsBytes(const std::filesystem::path& path,
                                             std::string& failure);
// The same for a file already open, read from its start.
std::optional<std::string> ReadSettingsBytes(int fd, std::string& failure);

// Why the file at `path` cannot be a settings file; nothing when it can, or when it is missing or
// a folder.
std::optional<std::string> SettingsFileRefusal(const std::filesystem::path& path);

// The UTF-8 byte order mark an editor may put in front of the file, or nothing: the INI text
// follows it, and a write keeps it.
std::string_view ByteOrderMark(std::string_view bytes);
