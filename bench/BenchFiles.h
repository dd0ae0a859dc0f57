#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Plain whole-file reads and writes, the baselines' way of touching files and the generator's.

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// False when the file could not be written completely.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
