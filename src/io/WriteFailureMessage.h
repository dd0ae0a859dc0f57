#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The message of a file that could not be written, in Windows-1251 like every message; `reason`
// is a commit's reason, already Windows-1251.
std::string CantBeWrittenMessage(const std::filesystem::path& path, std::string_view reason);
