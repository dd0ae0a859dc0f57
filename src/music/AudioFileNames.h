#pragma once

#include <filesystem>
#include <span>
#include <string_view>

// Whether the file name ends in the extension of a format the audio file reader takes (any case).
bool IsAudioFileName(const std::filesystem::path& file);

// The extensions of those formats, lowercase with their dot.
std::span<const std::string_view> AudioFileExtensions();
